#pragma once

#include <string>

#include "core/rewards/RewardMessage.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class Bonus;
class BonusesController;
class IModal;
class IModalsController;
class ShopInfo;
class TradeButton;
class UiButtonPlus;
class UiTradeButton;
struct LotInfo;
template <class TMessage>
class IMessageConsumer;

// A screen that sells the one store lot of its buy button's real-money price: it shows the purchase
// screen for every simple, titled reward that arrives while it is open, without taking the message (its
// deliverer still gets it), and hides once every bonus the lot grants, money bonuses aside, is owned. A
// button of another price, or a product without a lot, leaves the screen as authored.
class LotOfferModal : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiTradeButton> tradeButton;
    // Hides the screen.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const std::string& ProductId() const { return productId; }
    const LotInfo* Lot() const { return lotInfo; }
    void UpdateState();
    // Whether every bonus the lot grants, money bonuses aside, is active (also when it grants none).
    static bool OwnsLotBonuses(const LotInfo& lot, const BonusesController& bonuses);
    // Always false: the message goes on to its deliverer.
    bool ReceiveReward(const RewardMessage& message);

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void UpdateUI() {}
    TradeButton* Button() const;

    std::string productId;
    const LotInfo* lotInfo = nullptr;
    const ShopInfo* shopInfo = nullptr;

private:
    BonusesController* bonuses = nullptr;
    IMessageConsumer<RewardMessage>* rewardsConsumer = nullptr;
    IModalsController* modals = nullptr;
    IModal* modal = nullptr;
    bool hidden = false;
    engine::Subscription activated;
    engine::Subscription close;
};

// The screen of the ad-free lot.
class NoAdsModal final : public LotOfferModal {};

}  // namespace bw
