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
// component order, and the node's first canvas, enabled or not. The node refreshes them whenever a
// component is added, enabled or disabled.
struct UiParts {
    std::vector<Graphic*> graphics;
    std::vector<MeshEffect*> effects;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask* mask = nullptr;
    Canvas* canvas = nullptr;

    void Refresh(const std::vector<std::unique_ptr<UiComponent>>& components);
};

}  // namespace bw::engine
