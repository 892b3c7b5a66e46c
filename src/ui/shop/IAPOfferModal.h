#pragma once

#include <string>
#include <vector>

#include "ui/shop/LotUI.h"
#include "ui/shop/OfferScreen.h"

namespace bw {

class IRewardInfo;
class TradeButtonFirebaseAnalytics;

// The screen of an offer of a store lot: besides the common look, a line per simple reward of the lot (a
// money bonus too), titled by the bonus's kind and in the record's bonus colours, line by line, while both
// last.
class IAPOfferModal final : public OfferScreen {
public:
    engine::Handle<engine::UiElement> content;
    std::vector<DoubleRewardLabel> rewardLabels;
    std::string defenceKey;
    std::string offlineKey;
    std::string bonuseKey;
    std::string extraExitPatientKey;
    std::string multiplyExitRewardKey;
    engine::Handle<TradeButtonFirebaseAnalytics> firebaseAnalyticTradeButton;

    void Fields(engine::FieldVisitor& v) override;
    void UpdateReward() override;
    // The key of a line's title by the reward's bonus kind; empty for another reward.
    std::string GetBonusTitle(const IRewardInfo& reward) const;

protected:
    void ApplyLook(const OfferModalUIInfo& look) override;
};

}  // namespace bw
