#pragma once

#include <memory>
#include <vector>

#include "core/rewards/IRewardInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class FieldVisitor;
class UiText;
}  // namespace engine

class Bonus;
class IModal;
class ParamsUITargetProvider;
class UiButtonPlus;

// The colour a bonus's icon takes in the purchase screen's text.
struct PurchaseBonusIconInfo {
    const Bonus* bonus = nullptr;
    engine::Color color = engine::Color::White();

    const Bonus* GetBonus() const { return bonus; }
    const engine::Color& GetColor() const { return color; }
    void Fields(engine::FieldVisitor& v);
};

// The confirmation of a purchase: it names what was bought (a bonus in the colour of its icon, a time
// travel by what it pays at this moment). Once it has been hidden, the reward targets lifted above the
// screens for the reward's effects fall back.
class PurchaseModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiText> rewardLabel;
    std::vector<PurchaseBonusIconInfo> iconInfos;
    // Hides the screen.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The label's text for a reward.
    std::string RewardText(const IRewardInfo& reward) const;
    const IRewardInfo* Reward() const { return rewardInfo; }

protected:
    void Start() override;

private:
    // Held by the screen's scope, which lives as long as the screen.
    IRewardInfo* rewardInfo = nullptr;
    engine::Handle<ParamsUITargetProvider> targetProvider;
    IModal* modal = nullptr;
    engine::Subscription close;
};

}  // namespace bw
