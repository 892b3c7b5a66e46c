#pragma once

#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/world/Gradient.h"
#include "ui/layout/RectGeometry.h"

namespace bw {

namespace engine {
class Graphic;
class Toggle;
class UiNode;
}  // namespace engine

// An animated on/off switch over the toggle of its object: the knob slides between two placements and
// the background takes its colour from a range (0 off, 1 on). Switching again while it moves starts from
// where the knob is.
class Switch final : public engine::Component {
public:
    // The knob's object, below this one; none: no knob moves.
    std::string knob;
    // The background's object, below this one; empty: this object's own graphic.
    std::string background;
    RectGeometry rectOn;
    RectGeometry rectOff;
    engine::Gradient colorRange;
    engine::Color pressOnBlendColor = engine::Color::White();
    engine::Color pressOffBlendColor = engine::Color::White();
    float animationDuration = 0.15f;
    engine::Ease placeEaseOn = engine::Ease::OutExpo;
    engine::Ease placeEaseOff = engine::Ease::OutExpo;

    engine::Toggle* Toggle() const { return toggle; }
    void SetSwitchInstant(bool on);
    void SetSwitchAnimated(bool on);
    bool IsAnimating() const { return tween && tween->IsActive(); }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::UiNode* KnobNode() const;
    engine::Graphic* Background() const;
    void PressDown();

    engine::Toggle* toggle = nullptr;
    engine::LifetimeRef toggleLife;
    std::shared_ptr<engine::Sequence> tween;
    engine::Subscription valueChanged;
    engine::Subscription pressed;
};

}  // namespace bw
