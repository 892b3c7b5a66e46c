#pragma once

#include "engine/ui/UiComponent.h"

namespace bw::engine {

// A surface the UI draws on. Root canvases are drawn in order of their sorting order; a nested canvas
// that overrides sorting is drawn by its own order among all canvases, otherwise with its parent canvas.
// The scale factor of the root canvas turns canvas units into screen pixels for everything below it.
class Canvas final : public UiComponent {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
};

}  // namespace bw::engine
