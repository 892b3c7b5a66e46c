#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "minigame/bars/BarPop.h"

namespace bw {
class UiSlider;
class WorldAnchor;
}  // namespace bw

namespace bw::minigame {

class InteractableView;

// The progress bar over an object: hidden while the object is untouched and once it is opened, shown
// while it is in use, its fill easing down towards what is left (a tenth ahead of it).
class InteractableOverlay final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float AnimationSpeed = 1.25f;
    static constexpr float Lead = 0.1f;

    float unitScaleCameraSize = 0.5f;
    engine::Handle<UiSlider> progressSlider;
    float sizeKoef = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    float TargetProgress() const { return targetProgress; }
    bool IsShown() const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnProgress(double progress);
    void SetShown(bool shown);
    float SliderValue() const;
    void SetSlider(float value);

    engine::Handle<InteractableView> view;
    engine::Handle<WorldAnchor> anchor;
    BarPop pop;
    glm::vec3 initialOffset{0, 0, 0};
    float targetProgress = 0;
    // The running animation: its start value and time.
    bool animating = false;
    float animationStart = 0;
    float animationTime = 0;
    engine::Subscription progress;
    engine::Subscription complete;
};

}  // namespace bw::minigame
