/*
 * Applies the remote shop configuration to single tiles, turning an entry's status into the tile's
 * active state. The base class does this once in Start, and each subclass picks its group through
 * GroupId. The time travel kind also takes over a remote price. The manager kind keeps its entry
 * and judges again whenever a bonus is activated, since ownership outranks the status.
 */
#include "ui/shop/RemoteLotCustomizer.h"

#include <charconv>

#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/RewardInfoExtensions.h"
#include "core/trade/TradeButton.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/economy/BonusesController.h"
#include "ui/shop/LotUI.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void RemoteLotCustomizer::Fields(engine::FieldVisitor& v) {
    v("lotId", lotId);
}

void RemoteLotCustomizer::Inject(engine::Container& container) {
    remoteShopInfo = container.TryResolve<RemoteShopInfo>();
}

// GroupId is virtual, so this one lookup serves each kind of tile. The result is null without a
// configuration or a matching entry, and callers must check it.
const IapInfo* RemoteLotCustomizer::Entry() const {
    const IapInfo* entry = nullptr;
    if (remoteShopInfo) remoteShopInfo->TryGetIapInfo(GroupId(), lotId, entry);
    return entry;
}

void RemoteLotCustomizer::Start() {
    if (const IapInfo* entry = Entry()) Object().SetActive(entry->Status());
}

// Does the switching itself instead of calling the base Start, so that it can stop at a tile that
// is switched off. A tile without an entry still goes on to the price.
void TimeTravelCustomizer::Start() {
    const IapInfo* entry = Entry();
    if (entry) {
        Object().SetActive(entry->Status());
        if (!entry->Status()) return;
    }
    auto* holder = Object().GetComponentInChildren<UiTradeButton>(true);
    TradeButton* button = holder ? holder->Get() : nullptr;
    std::string text;
    if (!button || !button->Money() || !remoteShopInfo || !remoteShopInfo->TryGetPrice(lotId, text)) return;
    double amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The text must be a number to its end: "120" passes, while "12,5" stops at the comma and
    // leaves the authored price.
    if (error != std::errc() || end != text.data() + text.size()) return;
    // The clone keeps the authored kind of money and changes just the amount, so a remote price
    // cannot switch the currency.
    std::unique_ptr<IMoney> price = button->Money()->Clone();
    price->SetAmount(amount);
    button->SetMoney(std::move(price));
}

void ManagerCustomizer::Inject(engine::Container& container) {
    RemoteLotCustomizer::Inject(container);
    bonuses = container.TryResolve<BonusesController>();
    shopInfo = container.TryResolve<ShopInfo>();
}

void ManagerCustomizer::Start() {
    const LotUI* lot = Object().GetComponent<LotUI>();
    const std::string product = lot ? lot->ProductId() : std::string();
    // The product id finds the lot and lotId finds the remote entry. If either is missing, Start
    // returns before subscribing.
    if (product.empty() || !shopInfo || !bonuses) return;
    lotInfo = shopInfo->TryGet(product);
    iapInfo = Entry();
    if (!lotInfo || !iapInfo) return;
    activated = bonuses->OnActivated().Subscribe([this](IBonusController*) { CheckStatus(); });
    // Settles the state at once; later activations repeat the check through the subscription.
    CheckStatus();
}

void ManagerCustomizer::OnDestroy() {
    activated = {};
}

// A single bonus is owned when active. A bundle starts as owned and loses that with the first
// inactive bonus, so one active bonus out of two is not enough; parts of other kinds do not count.
// For other rewards, or none, the remote status alone decides.
void ManagerCustomizer::CheckStatus() {
    if (!lotInfo || !iapInfo || !bonuses) return;
    const IRewardInfo* reward = lotInfo->RewardInfo();
    bool owned = false;
    if (const auto* bonus = dynamic_cast<const BonusRewardInfo*>(reward)) {
        owned = bonuses->IsActive(bonus->GetBonusInfo());
    } else if (dynamic_cast<const ComplexRewardInfo*>(reward)) {
        owned = true;
        for (const IRewardInfo* part : RewardInfoExtensions::Enumerate(*reward)) {
            const auto* bonus = dynamic_cast<const BonusRewardInfo*>(part);
            if (bonus && !bonuses->IsActive(bonus->GetBonusInfo())) owned = false;
        }
    }
    // A bought lot stays on screen though the configuration switches it off.
    Object().SetActive(owned || iapInfo->Status());
}

}  // namespace bw
