/*
 * Works the offset out from the game clock at each update instead of adding up steps, so the slide
 * does not depend on the frame rate.
 */
#include "ui/widgets/ProgressBarFlow.h"

#include <cmath>

#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void ProgressBarFlow::Fields(engine::FieldVisitor& v) {
    v("movement", movement);
}

float ProgressBarFlow::LeftOffsetAt(double seconds) const {
    const double fraction = seconds - std::floor(seconds);
    const float f = movement * static_cast<float>(fraction);
    // At 2.25 seconds a movement of 40 gives 10 - 40 = -30, and a movement of -40 gives -10.
    return movement > 0 ? f - movement : f;
}

void ProgressBarFlow::Update() {
    engine::UiNode* node = ElementNode(*this);
    if (!node) return;
    engine::RectTransform& rect = node->Rect();
    rect.SetOffsetMin({LeftOffsetAt(GetWorld().Loop().GetTime().Now()), rect.OffsetMin().y});
}

}  // namespace bw
