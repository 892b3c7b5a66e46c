#pragma once

#include <string_view>

#include "engine/ui/UiComponent.h"

namespace bw::engine {

class UiNode;
class WorldCamera;

// A surface the UI draws on. Root canvases are drawn in order of their sorting order; a nested canvas
// that overrides sorting is drawn by its own order among all canvases, otherwise with its parent canvas.
// The scale factor of the root canvas turns canvas units into screen pixels for everything below it.
// Only screen-space overlay canvases are drawn; the other modes are known by name for code that checks.
class Canvas final : public UiComponent {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a canvas drawn over the world; none for an overlay.
    WorldCamera* worldCamera = nullptr;

    static std::string_view RenderModeName(RenderMode mode);
    // The canvas on the node or the nearest one above it.
    static Canvas* Nearest(const UiNode& node);
    // The canvas at the top of this one's hierarchy (itself when it is a root).
    Canvas* RootCanvas() const;
};

}  // namespace bw::engine
