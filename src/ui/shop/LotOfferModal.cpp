/*
 * Ties a purchase screen to the lot behind its buy button. Start goes from the button's price to a
 * product id and from there to the lot, and only with a lot does it listen for bonus activations
 * and rewards. Activations lead to UpdateState, which hides the screen once; rewards lead to
 * ReceiveReward, which opens a further screen on top of the flow.
 */
#include "ui/shop/LotOfferModal.h"

#include "core/messages/IMessageConsumer.h"
#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/RewardInfoExtensions.h"
#include "core/trade/TradeButton.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/Bonuses.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/economy/BonusesController.h"
#include "monetisation/analytics/Blank.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/PurchaseModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void LotOfferModal::Fields(engine::FieldVisitor& v) {
    v("tradeButton", tradeButton);
    v("closeButton", closeButton);
}

void LotOfferModal::Inject(engine::Container& container) {
    shopInfo = container.TryResolve<ShopInfo>();
    bonuses = container.TryResolve<BonusesController>();
    rewardsConsumer = container.TryResolve<IMessageConsumer<RewardMessage>>();
    modals = container.TryResolve<IModalsController>();
    modal = container.TryResolve<IModal>();
}

TradeButton* LotOfferModal::Button() const {
    return tradeButton.Get() ? tradeButton.Get()->Get() : nullptr;
}

void LotOfferModal::Start() {
    if (ButtonPlus* button = closeButton.Get() ? closeButton.Get()->Get() : nullptr)
        close = button->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    TradeButton* button = Button();
    // The cast yields null for a missing price as well as for one of another kind, and productId
    // then stays empty.
    if (const auto* real = button ? dynamic_cast<const MoneyReal*>(button->Money()) : nullptr)
        productId = real->Id();
    lotInfo = shopInfo && !productId.empty() ? shopInfo->TryGet(productId) : nullptr;
    // The close button is connected above this point, so it works even on a screen that has no
    // lot.
    if (!lotInfo) return;
    if (bonuses) {
        activated = bonuses->OnActivated().Subscribe([this](IBonusController*) { UpdateState(); });
        // Covers bonuses that are already active when the screen starts. Several of them call
        // UpdateState several times, which `hidden` makes harmless.
        for (const Bonus* bonus : Bonuses::All()) {
            if (bonuses->IsActive(bonus)) UpdateState();
        }
    }
    if (rewardsConsumer)
        rewardsConsumer->Listen(MessageConsume<RewardMessage>::Of<&LotOfferModal::ReceiveReward>(*this));
    UpdateUI();
}

void LotOfferModal::OnDestroy() {
    // The callbacks capture `this`, so their subscriptions are dropped before the component goes
    // away.
    activated = {};
    close = {};
}

bool LotOfferModal::OwnsLotBonuses(const LotInfo& lot, const BonusesController& bonuses) {
    if (!lot.RewardInfo()) return true;
    for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(*lot.RewardInfo())) {
        const auto* bonusReward = dynamic_cast<const BonusRewardInfo*>(reward);
        // Null parts, rewards that are not bonuses and money bonuses have no say. For a lot of
        // crystals, a money bonus and two other bonuses, just those two must be active.
        if (!bonusReward || dynamic_cast<const MoneyBonus*>(bonusReward->GetBonusInfo())) continue;
        if (!bonuses.IsActive(bonusReward->GetBonusInfo())) return false;
    }
    return true;
}

void LotOfferModal::UpdateState() {
    if (!lotInfo || !bonuses || hidden || !OwnsLotBonuses(*lotInfo, *bonuses)) return;
    // Set before Hide, so an activation raised while hiding cannot hide the screen a second time.
    // Nothing here sets it back.
    hidden = true;
    if (modal) modal->Hide();
}

bool LotOfferModal::ReceiveReward(const RewardMessage& message) {
    const IRewardInfo* reward = message.Info.get();
    // A complex reward or one with a blank title opens no purchase screen; the message is passed
    // on all the same.
    if (!reward || dynamic_cast<const ComplexRewardInfo*>(reward) || IsBlank(reward->GetTitle()))
        return false;
    if (modals) modals->Show<PurchaseModal>({ModalArgument::Share<IRewardInfo>(message.Info)});
    return false;
}

}  // namespace bw
