#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/rewards/IRewardInfo.h"
#include "core/trade/IMoney.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class UiImage;
class UiText;
}  // namespace engine

class AnalyticalTradeButton;
class IModal;
class ParamsUITargetProvider;
class StyleInfo;
class TimeTravelRewardInfo;
class TradeController;
class UiButtonPlus;
class UiTradeButton;
template <class TMessage>
class IMessageSender;
class RewardMessage;

// What the reward screen sells: the reward, its price in a game currency, the tile's icon, and what to do
// after a failed or a successful payment.
struct RewardData {
    std::shared_ptr<IRewardInfo> Info;
    std::shared_ptr<const IMoney> Price;
    std::string Icon;
    std::function<void()> onFail;
    std::function<void()> onSuccess;
};

// The price-and-buy screen of a reward paid in a game currency. While open it lifts the HUD's counters of
// the price's currency and of the reward's param above itself; a successful payment sends the reward to its
// deliverer (an open shop then confirms it) and leaves them lifted for the reward's effects, the purchase
// screen letting them fall back; a failure or a close without a trade lets them fall back at once.
class RewardModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> rewardImage;
    engine::Handle<engine::UiText> rewardTitle;
    engine::Handle<engine::UiText> rewardLabel;
    engine::Handle<UiTradeButton> tradeButton;
    engine::Handle<AnalyticalTradeButton> tradeButtonAnalytics;
    // Hides the screen.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    bool IsTraded() const { return *isTraded; }
    void SendReward(const IMoney* price, bool success);
    void UpdateAvailableUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LiftTargets();
    void ForgetTrader();

    // Held by the screen's scope, which lives as long as the screen.
    RewardData* rewardData = nullptr;
    engine::Container* container = nullptr;
    TradeController* trade = nullptr;
    engine::LifetimeRef tradeLife;
    const StyleInfo* styleInfo = nullptr;
    IModal* modal = nullptr;
    engine::Handle<ParamsUITargetProvider> targetProvider;
    IMessageSender<RewardMessage>* rewardSender = nullptr;
    const TimeTravelRewardInfo* timeTravelRewardInfo = nullptr;
    engine::Handle<engine::UiText> tradeButtonLabel;
    engine::Color defaultButtonLabelColor = engine::Color::White();
    // Shared with the hidden listener, which may run as the screen ends.
    std::shared_ptr<bool> isTraded = std::make_shared<bool>(false);
    std::string listenedCurrency;
    engine::Subscription traded;
    engine::Subscription close;
    engine::Lifetime life;
};

}  // namespace bw
