#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutWatch.h"
#include "foundation/FloatRange.h"

namespace bw {

// Lays its children out on an ellipse inside its rectangle, from angle.min to angle.max in degrees (0 at
// the top, clockwise); the child alignment's column shifts the first child by none, half or a whole step.
class RadialLayout final : public engine::LayoutGroup {
public:
    FloatRange angle{-180, 180};
    // The children laid out in the last pass.
    std::vector<engine::UiNode*> childRects;

    engine::LayoutSizes Sizes(engine::UiContext&, float) override { return {}; }
    void Arrange(engine::UiContext& context) override;
    bool TakeLayoutChange() override { return watch.Take(angle.min, angle.max, childAlignment, padding); }
    // The angle in degrees of child i of n.
    float ChildAngle(int index, int count) const;

private:
    engine::LayoutWatch<float, float, engine::TextAnchor, engine::Padding> watch;
};

}  // namespace bw
