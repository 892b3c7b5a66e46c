#pragma once

#include "engine/ui/RectMask.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// Clips the drawing of the object's children to its UI node's rectangle.
class UiRectMask final : public UiWidget<RectMask> {
protected:
    void Apply(RectMask&) override {}
};

}  // namespace bw::engine
