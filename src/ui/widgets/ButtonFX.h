#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

class ISelectablePlus;

namespace engine {
class Canvas;
}

// The press effect of a button: a press pops the button up and back, turns it by a set angle and lifts it
// above the rest of its screen until the release has scaled it back; the release turns it back to the angle
// it had when the component was enabled, at once or over a set time. AnimateNo shakes it sideways as a
// refusal. Without a game control on its object or above it, the component switches itself off.
class ButtonFX final : public engine::Component {
public:
    static constexpr float PopScale = 1.4142135f;
    static constexpr double PopSeconds = 0.0763932;
    static constexpr float SettleScale = 0.8740321f;
    static constexpr double SettleSeconds = 0.1236068;
    static constexpr double ReleaseSeconds = 0.2;
    static constexpr double NoSeconds = 0.32360682;
    static constexpr float NoStrength = 0.125f;
    static constexpr int NoVibrations = 15;
    static constexpr double TurnSeconds = 0.2;
    // Angles and times below this count as none.
    static constexpr float Negligible = 1.0f / 4096;

    // The object that scales and shakes, below this one; empty: the control's own.
    std::string pressScalePlace;
    // The object that turns, below this one; empty: the control's own.
    std::string pressRotationPlace;
    // Degrees a press turns the turning place by (counter-clockwise).
    float pressRotation = 0;
    // Seconds the release takes to turn it back; none: at once.
    float pressRestoreRotationDuration = 0;

    // A refusal shake of the scale place.
    void AnimateNo();
    // The canvas that lifts the button while pressed, once a press made or found it.
    engine::Canvas* ButtonCanvas() const { return buttonCanvas.Get(); }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AnimatePress();
    void AnimateRelease();
    engine::UiNode* ScalePlace() const;
    engine::UiNode* RotationPlace() const;
    void LiftButton();

    PartRef<engine::UiComponent> selectable;
    ISelectablePlus* selectablePlus = nullptr;
    PartRef<engine::Canvas> buttonCanvas;
    engine::LifetimeRef scalePlaceLife;
    engine::UiNode* scalePlace = nullptr;
    engine::LifetimeRef rotationPlaceLife;
    engine::UiNode* rotationPlace = nullptr;
    float pressRotationInitial = 0;
    TweenSet placeTweens;
    TweenSet turnTweens;
    engine::Subscription pressed;
    engine::Subscription released;
};

}  // namespace bw
