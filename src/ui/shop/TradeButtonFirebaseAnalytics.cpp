/*
 * Turns a successful trade into analytics events. Start subscribes to the trade button on the same
 * element, and OnTraded picks the id, price type and type by the class of the price. LotType
 * supplies the type for real-money products from the shop's lot, while crystal prices are
 * described by the reward injected from the screen's scope.
 */
#include "ui/shop/TradeButtonFirebaseAnalytics.h"

#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/rewards/RewardInfoExtensions.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/economy/TimeTravelRewardInfo.h"
#include "monetisation/real_money/MoneyReal.h"

namespace bw {

namespace {

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too, since nothing is found in it.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string Without(std::string text, const std::string& part) {
    // Takes out the first occurrence, wherever it stands; text without the part comes back
    // unchanged.
    if (const auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

// The text with every run of non-digits taken out: "2 hours" gives "2".
std::string Digits(const std::string& text) {
    std::string digits;
    // Separators go as well, so "1,500" gives "1500"; text without digits gives an empty string.
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

}  // namespace

void TradeButtonFirebaseAnalytics::Fields(engine::FieldVisitor& v) {
    v("inappId", inappId);
    v("isManager", isManager);
}

void TradeButtonFirebaseAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    shopInfo = container.TryResolve<ShopInfo>();
    screenReward = container.TryResolve<IRewardInfo>();
}

void TradeButtonFirebaseAnalytics::Start() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    if (auto* button = element ? element->Node().GetComponent<TradeButton>() : nullptr) {
        traded = button->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { OnTraded(price, success); });
    }
}

std::string TradeButtonFirebaseAnalytics::LotType(const std::string& productId) const {
    // A missing shop, lot or reward ends as a null `reward`; each cast below then gives null and
    // the type is empty.
    const LotInfo* lot = shopInfo ? shopInfo->TryGet(productId) : nullptr;
    const IRewardInfo* reward = lot ? lot->RewardInfo() : nullptr;
    if (dynamic_cast<const MoneyRewardInfo*>(reward)) return "Crystals";
    if (const auto* bonus = dynamic_cast<const BonusRewardInfo*>(reward)) {
        // `isManager` plays no part for a single bonus: removing ads is an offer, any other bonus
        // a manager.
        return dynamic_cast<const RemoveAdsBonus*>(bonus->GetBonusInfo()) ? "Offers" : "Managers";
    }
    if (dynamic_cast<const ComplexRewardInfo*>(reward)) return isManager ? "Managers" : "Offers";
    return {};
}

void TradeButtonFirebaseAnalytics::OnTraded(const IMoney* price, bool success) {
    // Failed trades end here, before any event is logged.
    if (!success || !price || !analytics) return;
    std::string id;
    const char* priceType = "";
    std::string type;
    if (const auto* real = dynamic_cast<const MoneyReal*>(price)) {
        // The reported id loses the prefix, but LotType gets the full one, as the shop is searched
        // by it. A set `inappId` changes the reported id and leaves the type as it is.
        id = IsBlank(inappId) ? Without(real->Id(), ProductPrefix) : inappId;
        priceType = "IAP";
        type = LotType(real->Id());
    } else if (dynamic_cast<const MoneyHard*>(price)) {
        // A crystal price names what it bought: without that, nothing is reported.
        if (!screenReward) return;
        if (IsBlank(inappId)) {
            // A localization id "reward_time" with the summary "2 hours" is reported as "time_2".
            id = Without(RewardInfoExtensions::GetLocalizationId(*screenReward), "reward_") + "_" +
                 Digits(screenReward->GetSummary());
        } else {
            id = inappId;
        }
        priceType = "Crystal";
        // Other rewards bought with crystals leave the type empty.
        if (dynamic_cast<const TimeTravelRewardInfo*>(screenReward)) type = "Time";
        // Logged in addition to "Store_Purchase", which follows below with the same id.
        analytics->LogEventFirebase("Crystals_Use",
                                    {{"Name", JsonValue(id)}, {"Crystals", JsonValue(price->Amount())}});
    } else if (dynamic_cast<const MoneyAds*>(price)) {
        // Fixed values: `inappId` is not looked at for a rewarded video.
        id = "CrystalsRV";
        priceType = "RV";
        type = "Crystals";
    }
    // Shared by all the price kinds; a price of none of the three arrives with its fields still
    // empty.
    analytics->LogEventFirebase(
        "Store_Purchase",
        {{"ID", JsonValue(id)}, {"PriceType", JsonValue(priceType)}, {"Type", JsonValue(type)}});
}

}  // namespace bw
