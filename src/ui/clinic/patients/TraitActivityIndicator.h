#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class UiElement;
}

class IAnimationResolver;
class IntentId;
class ITraitController;
class ITraitInfo;
class UnitView;

// A pulse on a trait widget: looping while the patient acts out the trait (or the intent the trait makes
// it wish), once when a changing trait draws the other traits anew. Each present part swings out and back
// with the same loop ease: a turn, a scale, an inverse scale and a fade.
class TraitActivityIndicator final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiElement> scalePlace;
    engine::Handle<engine::UiElement> scaleInversePlace;
    engine::Handle<engine::UiElement> rotatePlace;
    float scaleTarget = 1;
    float scalePeriod = 1;
    float rotateTarget = 0;
    float rotatePeriod = 1;
    engine::Handle<engine::UiElement> fadeGraphics;
    float fadePeriod = 1;

    void Init(ITraitController& trait, UnitView& unitView);
    void IndicateFinite();
    void IndicateTraitAnimation(const std::shared_ptr<engine::AnimationClip>& clip,
                                const IAnimationResolver* resolver);
    void Tween(bool repeat);
    bool IsPulsing() const { return tweens.AnyActive(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override;

private:
    const ITraitInfo* traitInfo = nullptr;
    const IntentId* periodicIntentId = nullptr;
    TweenSet tweens;
    engine::Subscription changed;
    engine::Subscription animationChanged;
};

}  // namespace bw
