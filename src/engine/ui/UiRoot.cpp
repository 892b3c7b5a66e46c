/*
 * Owns the root nodes and takes them through a frame. Update sweeps out destroyed nodes, sets
 * canvas scales, lays the trees out, runs the component callbacks, lays out again and sweeps once
 * more. Render and RaycastAll both start from the order CanvasOrder builds, one going forward and
 * the other backward, so that what is drawn last is hit first. Both read the placement, clip and
 * flags that the layout pass left in the nodes, so they show the tree as it was last laid out.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/UiLayout.h"

namespace bw::engine {
namespace {

// CanvasOrder gives such a node an entry of its own, and DrawNode and HitNode skip it when they
// reach it through its parent. They must share this test, or a subtree would be handled twice or
// not at all.
Canvas* OverridingCanvas(const UiNode& node) {
    Canvas* canvas = node.Parts().canvas;
    return canvas && canvas->IsEnabled() && canvas->overrideSorting ? canvas : nullptr;
}

// A turn in canvas units (y up) as the same turn in screen pixels (y down).
Affine2 ScreenTurn(const Affine2& turn, const UiContext& context) {
    // The point goes from screen to canvas, is turned there, and goes back. With scale 2 and a
    // screen 1000 pixels high, screen point (20, 800) is canvas point (10, 100).
    const float scale = context.scale > 0 ? context.scale : 1.0f;
    const Affine2 toCanvas{glm::mat2(1 / scale, 0, 0, -1 / scale), {0, context.screenSize.y / scale}};
    const Affine2 toScreen{glm::mat2(scale, 0, 0, -scale), {0, context.screenSize.y}};
    return toScreen.After(turn.After(toCanvas));
}

}  // namespace

UiRoot::UiRoot(FontLibrary& fonts, const SpriteLibrary* sprites) : fonts(fonts), sprites(sprites) {}

UiNode& UiRoot::AddCanvas(std::string name, int sortingOrder) {
    auto node = std::make_unique<UiNode>(std::move(name));
    node->Rect().Stretch();
    node->AddComponent<Canvas>().sortingOrder = sortingOrder;
    roots.push_back(std::move(node));
    return *roots.back();
}

void UiRoot::RemoveRoot(UiNode& root) {
    std::erase_if(roots, [&](const auto& r) { return r.get() == &root; });
}

UiNode& UiRoot::AttachRoot(std::unique_ptr<UiNode> root) {
    // Laid out elsewhere, or while it was away: with other fonts, sprites or screen.
    root->SetLayoutDirty();
    roots.push_back(std::move(root));
    return *roots.back();
}

// Hands ownership to the caller without destroying the tree; null when the node is not one of the
// roots.
std::unique_ptr<UiNode> UiRoot::DetachRoot(UiNode& root) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<UiNode> detached = std::move(*it);
    roots.erase(it);
    return detached;
}

// The scale comes from the topmost node's canvas, so a nested canvas is drawn and hit in the same
// units as its root. Without a canvas or a positive factor it is 1.
float UiRoot::ScaleOf(const UiNode& node) const {
    const UiNode* top = &node;
    while (top->Parent()) top = top->Parent();
    const Canvas* canvas = top->Parts().canvas;
    return canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
}

UiContext UiRoot::ContextFor(const UiNode& root, IRenderer* renderer) {
    UiContext context{fonts, sprites};
    context.scale = ScaleOf(root);
    context.screenSize = glm::vec2(screen.Size());
    context.renderer = renderer;
    return context;
}

UiNode* UiRoot::Find(const std::string& name) const {
    for (const auto& root : roots) {
        if (UiNode* found = root->Find(name)) return found;
    }
    return nullptr;
}

// Inactive nodes are walked too, since their components may still be due an OnDisable. An
// exception is logged and ends only that component's turn, so the rest of the tree still runs.
void UiRoot::Lifecycle(UiNode& node, UiContext& context) {
    // Components added while this runs are met next frame.
    const size_t count = node.components.size();
    for (size_t i = 0; i < count; ++i) {
        UiComponent& c = *node.components[i];
        const bool active = c.IsActiveAndEnabled();
        try {
            if (active != c.wasActive) {
                // Recorded before the callback, so one that throws is not called again next frame
                // for the same change.
                c.wasActive = active;
                if (active) {
                    c.OnEnable();
                } else {
                    c.OnDisable();
                }
            }
            if (active) c.Update(context);
        } catch (...) {
            Log::Exception(std::current_exception(), node.Name());
        }
    }
    // The size is read anew each time, so children appended by a callback above are still visited
    // in this walk.
    for (size_t i = 0; i < node.children.size(); ++i) Lifecycle(*node.children[i], context);
}

void UiRoot::Sweep(UiNode& node) {
    if (!node.destroyBelow) return;
    // Cleared before going down, so a later request can mark this path again. Doomed children go
    // first, and only the survivors are walked.
    node.destroyBelow = false;
    if (std::erase_if(node.children, [](const auto& c) { return c->destroyRequested; }) > 0)
        node.SetChildrenChanged();
    for (const auto& child : node.children) Sweep(*child);
}

// Brings one tree's layout up to date between updates, without running component callbacks. A node
// whose top is not among the roots, or whose root is hidden, is left as it is.
void UiRoot::LayOutNow(UiNode& node) {
    UiNode* top = &node;
    while (top->Parent()) top = top->Parent();
    const bool attached =
        std::any_of(roots.begin(), roots.end(), [top](const auto& root) { return root.get() == top; });
    if (!attached || !top->IsActiveSelf()) return;
    const glm::vec2 size(screen.Size());
    UiContext context = ContextFor(*top);
    context.frame = frame;
    UiLayout::Update(*top, context, {0, 0, size.x / context.scale, size.y / context.scale});
}

void UiRoot::Update(double unscaledDelta) {
    ++frame;
    // A destroyed root has no parent to mark, so its own flag is checked here instead of in Sweep.
    std::erase_if(roots, [](const auto& r) { return r->destroyRequested; });
    for (const auto& root : roots) Sweep(*root);
    const glm::vec2 size(screen.Size());
    // Texts measure themselves with the fonts and inline sprites: other ones change every size.
    if (fonts.Generation() != laidOutFonts || sprites != laidOutSprites) {
        laidOutFonts = fonts.Generation();
        laidOutSprites = sprites;
        for (const auto& root : roots) root->SetLayoutDirty();
    }
    for (const auto& root : roots) {
        Canvas* canvas = root->GetComponent<Canvas>();
        const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
        // Must come before the passes below, because ContextFor reads the factor and the root
        // rectangle is divided by it: 1920 pixels at scale 1.5 make 1280 units.
        if (canvas && scaler && scaler->IsEnabled()) canvas->scaleFactor = scaler->ScaleFor(size);
    }
    // Layout before the updates, so that controls see this frame's canvas groups, and after them, so that
    // what they moved is drawn where it now is.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < roots.size(); ++i) {
            UiNode& root = *roots[i];
            UiContext context = ContextFor(root);
            context.unscaledDelta = unscaledDelta;
            context.frame = frame;
            // Runs ahead of the active check, so that the components of a root just hidden still
            // get their OnDisable.
            if (pass == 1) Lifecycle(root, context);
            if (!root.IsActiveSelf()) continue;
            UiLayout::Update(root, context, {0, 0, size.x / context.scale, size.y / context.scale});
        }
    }
    std::erase_if(roots, [](const auto& r) { return r->destroyRequested; });
    for (const auto& root : roots) Sweep(*root);
}

void UiRoot::CanvasOrder(std::vector<CanvasEntry>& entries, std::vector<UiNode*>& walk) const {
    entries.clear();
    for (const auto& root : roots) {
        if (!root->IsActiveSelf()) continue;
        const Canvas* canvas = root->Parts().canvas;
        const float scale = ScaleOf(*root);
        // The entry's place in the list is kept as its index, to settle ties in the sort.
        entries.push_back({root.get(), canvas ? canvas->sortingOrder : 0, scale, entries.size()});
        // Nested canvases that override sorting are drawn in their own place in the order.
        walk.clear();
        // Pushed in reverse, so that the stack gives the children back in sibling order, parents
        // before their children.
        for (auto it = root->children.rbegin(); it != root->children.rend(); ++it) walk.push_back(it->get());
        while (!walk.empty()) {
            UiNode* node = walk.back();
            walk.pop_back();
            if (!node->IsActiveSelf() || node->IsDestroyRequested()) continue;
            if (const Canvas* nested = OverridingCanvas(*node))
                entries.push_back({node, nested->sortingOrder, scale, entries.size()});
            for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
                walk.push_back(it->get());
        }
    }
    // Stable by the walk's place, without the buffer a stable sort takes.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // With a root of order 0, a canvas of order 5 nested in it and a second root of order 0,
        // the result is first root, second root, nested canvas.
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
}

void UiRoot::DrawNode(UiNode& node, UiContext& context, bool isEntry, std::optional<RectF>& currentClip) {
    if (!node.IsActiveSelf() || node.destroyRequested || (!isEntry && OverridingCanvas(node))) return;
    const UiParts& parts = node.Parts();
    const std::vector<MeshEffect*>& effects = parts.effects;
    // Every effect is asked, so that each starts the next frame from what it has now.
    bool effectsChanged = false;
    // The call stands left of the ||, because on the right it would be skipped once one effect had
    // reported a change.
    for (MeshEffect* effect : effects) effectsChanged = effect->TakeMeshChange() || effectsChanged;
    // A turned node's graphics draw where they would unturned, and the renderer turns what they draw.
    const bool turned = node.turn && !parts.graphics.empty();
    if (turned) context.renderer->SetTransform(ScreenTurn(*node.turn, context));
    for (Graphic* graphic : parts.graphics) {
        if (effectsChanged) graphic->SetMeshDirty();
        // currentClip mirrors what the renderer was last given and is shared through the whole
        // recursion, so SetClip is called only when the clip differs.
        if (node.clip != currentClip) {
            currentClip = node.clip;
            context.renderer->SetClip(node.clip ? std::optional<RectF>(context.ToScreen(*node.clip))
                                                : std::nullopt);
        }
        // Skips drawing outside the clip, tested with the box around a turned node. The children
        // are still visited, since they may lie elsewhere.
        if (node.clip && !node.clip->Overlaps(node.WorldRect())) continue;
        const RectF screenRect = context.ToScreen(node.AlignedWorldRect());
        if (effects.empty()) {
            graphic->Draw(context, screenRect, node.alpha);
        } else {
            graphic->DrawAsMesh(context, screenRect, node.alpha, effects);
        }
    }
    // Reset before the children, whose own turn already includes this one.
    if (turned) context.renderer->SetTransform(std::nullopt);
    for (const auto& child : node.children) DrawNode(*child, context, false, currentClip);
}

void UiRoot::Render(IRenderer& renderer) {
    // Uses member vectors, which keep their capacity between frames.
    CanvasOrder(renderOrder, renderWalk);
    for (const CanvasEntry& entry : renderOrder) {
        UiContext context = ContextFor(*entry.node, &renderer);
        // Starts empty to match the SetClip call below; if the two disagreed, the first clip
        // change could be missed.
        std::optional<RectF> clip;
        renderer.SetClip(std::nullopt);
        DrawNode(*entry.node, context, true, clip);
    }
    renderer.SetClip(std::nullopt);
}

void UiRoot::HitNode(UiNode& node, glm::vec2 point, bool isEntry, std::vector<Graphic*>& hits) {
    if (!node.IsActiveSelf() || node.destroyRequested || (!isEntry && OverridingCanvas(node))) return;
    // Children in reverse, then this node's graphics in reverse: the exact opposite of the drawing
    // order, so the topmost comes first.
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it)
        HitNode(**it, point, false, hits);
    // Checked only after the children, which are judged by their own flags and clips.
    if (!node.blocksRaycasts) return;
    if (node.clip && !node.clip->Contains(point)) return;
    // A turned node is hit where it is drawn: the point is taken back into its own rectangle.
    if (node.turn ? !node.LayoutRect().Contains(node.ToLayout(point)) : !node.WorldRect().Contains(point))
        return;
    const auto& graphics = node.Parts().graphics;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if ((*it)->raycastTarget) hits.push_back(*it);
    }
}

std::vector<Graphic*> UiRoot::RaycastAll(glm::vec2 screenPoint) {
    std::vector<Graphic*> hits;
    std::vector<CanvasEntry> entries;
    std::vector<UiNode*> walk;
    CanvasOrder(entries, walk);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const GraphicRaycaster* raycaster = it->node->GetComponent<GraphicRaycaster>();
        // Only a disabled raycaster shuts an entry out; an entry without one is still tested.
        if (raycaster && !raycaster->IsEnabled()) continue;
        const UiContext context = ContextFor(*it->node);
        // Converted for each entry, since roots may differ in scale.
        HitNode(*it->node, context.ToCanvas(screenPoint), true, hits);
    }
    return hits;
}

}  // namespace bw::engine
