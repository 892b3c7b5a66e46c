/*
 * Ties a reward to the trade button on the same node. Inject supplies the services, the first
 * enabling hooks up the button, and a successful trade then sends the reward message.
 * Deliverability is asked both before the trade and after it, as it can change in between.
 */
#include "core/rewards/RewardButton.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/ui/UiNode.h"

namespace bw {

void RewardButton::Inject(engine::Container& container) {
    trade = &container.Resolve<TradeController>();
    rewards = &container.Resolve<RewardsController>();
    rewardsSender = &container.Resolve<IMessageSender<RewardMessage>>();
    scopeLife = container.Life();
}

void RewardButton::OnEnable() {
    if (!started) Start();
}

void RewardButton::Start() {
    // Set before the lookup, so later enablings neither search again nor add a second guard and
    // listener.
    started = true;
    tradeButton = Node().GetComponent<TradeButton>();
    if (!tradeButton) return;
    // The life check comes first, because the guard may outlive this component and must not touch
    // it then.
    tradeButton->SetTradeGuard([this, alive = life.Ref()] { return alive.IsAlive() && CanBeDelivered(); });
    tradeButton->OnTraded().AddListener(Listener<const IMoney*, bool>(
        ListenerKey::Of<&RewardButton::OnTraded>(this), life.Ref(),
        [this](const IMoney* price, bool success) { OnTraded(price, success); }));
}

bool RewardButton::CanBeDelivered() const {
    // The services are held by plain pointers, so they are not used once their scope has ended.
    if (!rewards || !scopeLife.IsAlive()) return false;
    auto deliverer = rewards->Resolve(rewardInfo);
    return deliverer && deliverer->CanBeDelivered();
}

void RewardButton::OnTraded(const IMoney* price, bool success) {
    if (!success || !scopeLife.IsAlive()) return;
    if (!CanBeDelivered()) {
        engine::Log::Warning("RewardButton: the reward cannot be delivered, the price is earned back");
        trade->Earn(price);
        return;
    }
    rewardsSender->Send(RewardMessage(rewardInfo));
}

}  // namespace bw
