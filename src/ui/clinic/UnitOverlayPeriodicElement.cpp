/*
 * Blinks the element by looping one tween sequence on its node's scale. OnEnable drops an earlier
 * loop and starts afresh from scale 0; OnDisable kills the loop and returns the scale to 0, so no
 * half-grown element is left behind.
 */
#include "ui/clinic/UnitOverlayPeriodicElement.h"

#include <memory>

#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiNode.h"
#include "ui/layout/ElementNode.h"

namespace bw {

namespace {

// The two shares add up to 1, so pop, hold and shrink together fill showDuration.
constexpr double Short = 0.381966;
constexpr double Long = 0.618034;

}  // namespace

void UnitOverlayPeriodicElement::Fields(engine::FieldVisitor& v) {
    v("showDuration", showDuration);
    v("hideDuration", hideDuration);
}

double UnitOverlayPeriodicElement::Period() const {
    // With the defaults 2 * 1 + 8 = 10 seconds; it must match the steps appended in OnEnable.
    return showDuration * (Long + Short) + hideDuration;
}

void UnitOverlayPeriodicElement::SetScale(float scale) {
    if (engine::UiNode* node = ElementNode(*this)) node->Rect().localScale = glm::vec2(scale);
}

void UnitOverlayPeriodicElement::OnEnable() {
    loop.Kill();
    SetScale(0);
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!tweens) return;
    auto scaleTo = [this](float to, double duration, engine::Ease ease) {
        auto tween = std::make_shared<engine::Tweener<float>>(
            nullptr, [this](const float& s) { SetScale(s); }, to, duration);
        // The tween has no getter, so its start is given: 0 when growing to 1, 1 when shrinking to
        // 0.
        tween->From(to > 0.5f ? 0.0f : 1.0f);
        tween->SetEase(ease);
        return tween;
    };
    // With the defaults one round grows for about 0.76 s, holds 0.47, shrinks 0.76 and waits 8.
    auto sequence = tweens->CreateSequence();
    sequence->AppendCallback([this] { SetScale(0); });
    sequence->Append(scaleTo(1, showDuration * Short, engine::Ease::OutBack));
    // The pop holds as long as the tilt would take to settle.
    sequence->AppendInterval(showDuration * (Long - Short));
    sequence->Append(scaleTo(0, showDuration * Short, engine::Ease::InBack));
    sequence->AppendInterval(hideDuration);
    sequence->SetLoops(-1);
    sequence->SetLink(Life());
    loop.Add(sequence);
}

void UnitOverlayPeriodicElement::OnDisable() {
    loop.Kill();
    SetScale(0);
}

}  // namespace bw
