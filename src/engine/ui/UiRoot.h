#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenInfo.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

// Holds the UI's root nodes (each a canvas over the screen) and runs its frame: the components' life cycle
// and updates, the layout pass, drawing in canvas order, and pointer hit tests front to back.
class UiRoot {
public:
    explicit UiRoot(FontLibrary& fonts, const SpriteLibrary* sprites = nullptr);
    UiRoot(const UiRoot&) = delete;
    UiRoot& operator=(const UiRoot&) = delete;

    // A root canvas stretched over the screen.
    UiNode& AddCanvas(std::string name, int sortingOrder = 0);
    void RemoveRoot(UiNode& root);
    // Hands a tree made elsewhere (a screen template, a scene object's canvas) to the root, and takes it
    // back: the owner of a screen can keep its tree while it is not shown.
    UiNode& AttachRoot(std::unique_ptr<UiNode> root);
    std::unique_ptr<UiNode> DetachRoot(UiNode& root);
    const std::vector<std::unique_ptr<UiNode>>& Roots() const { return roots; }
    ScreenInfo& Screen() { return screen; }
    const ScreenInfo& Screen() const { return screen; }
    void SetSprites(const SpriteLibrary* library) { sprites = library; }
    // The fonts the texts measure and draw with.
    FontLibrary& Fonts() const { return fonts; }

    void Update(double unscaledDelta);
    // Lays out what changed in the tree of the node now, as the frame's pass would (a layout rebuilt at
    // once, for code that reads sizes before the frame ends); nothing for a node of no shown root.
    void LayOutNow(UiNode& node);
    void Render(IRenderer& renderer);

    // The graphics under a screen point that take hits, the front one first.
    std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);
    // The pixels per canvas unit of the root canvas above the node.
    float ScaleOf(const UiNode& node) const;
    UiContext ContextFor(const UiNode& root, IRenderer* renderer = nullptr);
    // The first node of this name in any root, in root order.
    UiNode* Find(const std::string& name) const;

private:
    struct CanvasEntry {
        UiNode* node;
        int order;
        float scale;
        // The place in the walk, which breaks ties of order.
        size_t index;
    };
    // The canvases in drawing order into `entries`, with `walk` for the descent; both keep their memory.
    void CanvasOrder(std::vector<CanvasEntry>& entries, std::vector<UiNode*>& walk) const;
    void Lifecycle(UiNode& node, UiContext& context);
    static void Sweep(UiNode& node);
    void DrawNode(UiNode& node, UiContext& context, bool isEntry, std::optional<RectF>& currentClip);
    void HitNode(UiNode& node, glm::vec2 canvasPoint, bool isEntry, std::vector<Graphic*>& hits);

    FontLibrary& fonts;
    const SpriteLibrary* sprites;
    ScreenInfo screen;
    std::vector<std::unique_ptr<UiNode>> roots;
    // The drawing order of the last render and its walk, kept so that a frame's render allocates nothing.
    std::vector<CanvasEntry> renderOrder;
    std::vector<UiNode*> renderWalk;
    // Counts the updates, for the layout passes (UiContext::frame).
    uint64_t frame = 0;
    // What the roots were laid out with.
    int laidOutFonts = -1;
    const SpriteLibrary* laidOutSprites = nullptr;
};

}  // namespace bw::engine
