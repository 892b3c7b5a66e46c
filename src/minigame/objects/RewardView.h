#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw::engine {
class UiText;
}

namespace bw::minigame {

class RewardControllerUI;

// A HUD text of one of the run's reward totals, redrawn on each of its updates.
class RewardView : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiText> text;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    explicit RewardView(bool hard) : hard(hard) {}
    void Start() override;
    void OnDestroy() override;

private:
    void Redraw();

    bool hard;
    RewardControllerUI* reward = nullptr;
    engine::Subscription updated;
};

// The soft total.
class SoftRewardView final : public RewardView {
public:
    SoftRewardView() : RewardView(false) {}
};

// The crystals total.
class HardRewardView final : public RewardView {
public:
    HardRewardView() : RewardView(true) {}
};

}  // namespace bw::minigame
