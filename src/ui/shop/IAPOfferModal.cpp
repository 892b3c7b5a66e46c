/*
 * Fills the offer screen of a store lot with its price and its rewards, one row each while rows
 * last. UpdateReward walks the rewards, asks GetBonusTitle for a localization key and writes the
 * title and bonus text into the next free row. ApplyLook gives the button's analytics its key
 * before the base class applies the rest.
 */
#include "ui/shop/IAPOfferModal.h"

#include "core/rewards/RewardInfoExtensions.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/OffersModalUIInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "framework/localization/Localizator.h"
#include "monetisation/analytics/Blank.h"
#include "ui/shop/OfferModalInfo.h"
#include "ui/shop/TradeButtonFirebaseAnalytics.h"

namespace bw {

void IAPOfferModal::Fields(engine::FieldVisitor& v) {
    OfferScreen::Fields(v);
    v("content", content);
    v("rewardLabels", rewardLabels);
    v("defenceKey", defenceKey);
    v("offlineKey", offlineKey);
    v("bonuseKey", bonuseKey);
    v("extraExitPatientKey", extraExitPatientKey);
    v("multiplyExitRewardKey", multiplyExitRewardKey);
    v("firebaseAnalyticTradeButton", firebaseAnalyticTradeButton);
}

void IAPOfferModal::ApplyLook(const OfferModalUIInfo& look) {
    if (TradeButtonFirebaseAnalytics* analytics = firebaseAnalyticTradeButton.Get())
        analytics->SetInAppId(look.AnalyticalKey());
    OfferScreen::ApplyLook(look);
}

std::string IAPOfferModal::GetBonusTitle(const IRewardInfo& reward) const {
    // A reward of another class fails the cast to null, and a bonus reward may carry no bonus;
    // both give the empty key, which UpdateReward shows as an empty title.
    const auto* bonusReward = dynamic_cast<const BonusRewardInfo*>(&reward);
    const Bonus* bonus = bonusReward ? bonusReward->GetBonusInfo() : nullptr;
    if (!bonus) return {};
    if (dynamic_cast<const BankBonus*>(bonus)) return offlineKey;
    if (dynamic_cast<const NecessityBonus*>(bonus)) return bonuseKey;
    if (dynamic_cast<const CancellationBonus*>(bonus)) return defenceKey;
    // A patient discharge bonus is an activation bonus of its own kind: it is told first.
    if (dynamic_cast<const PatientDischarge*>(bonus)) return multiplyExitRewardKey;
    if (dynamic_cast<const ActivationBonus*>(bonus)) return extraExitPatientKey;
    return {};
}

void IAPOfferModal::UpdateReward() {
    if (!info || !info->Money()) return;
    ApplyPrice();
    const LotInfo* lot = OfferLot();
    // Without a lot the price written above still shows; only the rows are skipped.
    if (!lot || !lot->RewardInfo()) return;
    const std::vector<engine::Color> noColours;
    const std::vector<engine::Color>& colours = uiInfo ? uiInfo->BonusesIconColor() : noColours;
    size_t i = 0;
    for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(*lot->RewardInfo())) {
        // A null reward uses up no row. With 3 rows, 2 colours and 4 rewards, rows 0 and 1 are
        // coloured, row 2 is not, and the fourth reward is dropped.
        if (i == rewardLabels.size()) break;
        if (!reward) continue;
        const std::string key = GetBonusTitle(*reward);
        const std::string title = IsBlank(key) ? std::string() : Localizator::Get(key);
        rewardLabels[i].SetText(title,
                                i < colours.size() ? reward->GetBonus(colours[i]) : reward->GetBonus());
        ++i;
    }
    // Comes after the loop so that the layout takes in the new texts.
    LayOutNow(content);
}

}  // namespace bw
