/*
 * Records successful purchases made through the trade button on the same object. Start derives the
 * reward's kind once and subscribes, and LogPurchase then writes a count and a sum under names
 * built from that kind. An empty kind turns the logging off.
 */
#include "ui/shop/RewardPurchaseAnalytics.h"

#include <algorithm>
#include <cctype>

#include "core/rewards/IRewardInfo.h"
#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/reflect/TypeRegistry.h"
#include "logic/analytics/IAnalyticsController.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

// "TimeTravelMoneyRewardInfo" -> "timetravelmoney".
std::string KindOf(const IRewardInfo& reward) {
    const engine::TypeInfo* type = engine::TypeRegistry::Shared().TypeOf(reward);
    // A type the registry does not know yields an empty kind.
    if (!type) return {};
    std::string name = type->Name();
    if (const size_t at = name.find("RewardInfo"); at != std::string::npos) name.erase(at, 10);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

void RewardPurchaseAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    rewardInfo = container.TryResolve<IRewardInfo>();
}

void RewardPurchaseAnalytics::Start() {
    // Set before the subscription, as LogPurchase builds its property names from it.
    paramId = rewardInfo ? KindOf(*rewardInfo) : std::string();
    auto* widget = Object().GetComponent<UiTradeButton>();
    TradeButton* button = widget ? widget->Get() : nullptr;
    if (!button) return;
    traded = button->OnTraded().Subscribe(Listener<const IMoney*, bool>(
        ListenerKey::Of<&RewardPurchaseAnalytics::LogPurchase>(this), Life(),
        [this](const IMoney* price, bool success) { LogPurchase(price, success); }));
}

void RewardPurchaseAnalytics::LogPurchase(const IMoney* price, bool success) {
    if (!success || !analytics || paramId.empty()) return;
    Inc(*analytics, "m_" + paramId + "_count");
    // A purchase without a price still counts but adds 0. One at 50 of kind "timetravelmoney" adds
    // 50 to "m_timetravelmoney_spent".
    analytics->Add("m_" + paramId + "_spent", price ? price->Amount() : 0.0);
}

}  // namespace bw
