#pragma once

#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// Stretches an element's anchors to the screen's safe area on the chosen sides, each time it is enabled
// (later changes of the safe area are not followed). Offsets stay.
class RectSafeAreaAdapter final : public engine::Component {
public:
    enum Side : int { Left = 1, Right = 2, Bottom = 4, Top = 8, Horizontal = 3, Vertical = 12, All = -1 };

    int impact = All;

    void Fields(engine::FieldVisitor& v) override { v("Impact", impact); }

protected:
    void OnEnable() override;
};

}  // namespace bw
