#pragma once

#include <memory>
#include <vector>

namespace bw::engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class MeshEffect;
class RectMask;
class UiComponent;

// The components of one node that the layout and drawing passes ask for every frame, found once by type
// instead of on every visit: the enabled ones of each kind (the first of a kind that counts once), in
// component order, the node's first canvas, enabled or not, and the enabled components that feed the layout.
// The node refreshes them whenever a component is added, enabled or disabled, which also has its graphics
// build their meshes again.
struct UiParts {
    std::vector<Graphic*> graphics;
    std::vector<MeshEffect*> effects;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask* mask = nullptr;
    Canvas* canvas = nullptr;
    // The enabled components other than graphics whose fields the layout pass reads.
    std::vector<UiComponent*> layoutSources;

    void Refresh(const std::vector<std::unique_ptr<UiComponent>>& components);
};

}  // namespace bw::engine
