#pragma once

#include <map>
#include <string>

#include "sdk/analytics/AbstractAnalytics.h"
#include "sdk/analytics/AnalyticsSupport.h"

namespace bw {

// The Adjust service. It is started for every player (disabled for unpersonalised ones) and sends an
// event only when the token "adjust_events" names an Adjust token for it; besides the game's events it
// sends "app_launch" every run, "retention_1" on the second day, "play_5min" once five minutes of play
// are reached, and the rewarded tiers "rew_N".
class AdjustAnalytics final : public AbstractAnalyticsWithImpressionLevel {
public:
    static constexpr const char* FirstOpenKey = "f34f43gh565hg2g234g43h_ajst_first_open_sent";
    static constexpr const char* RetentionKey = "f34f43gh565hg2g234g43h_ajst_retention1_sent";
    static constexpr const char* RewardedCounterKey = "f34f43gh565hg2g234g43h_ajst_rewarded_counter";
    static constexpr const char* PlayTimeSentKey = "f34f43gh565hg2g234g43h_ajst_play_time_sent";
    static constexpr const char* PlayTimeKey = "f34f43gh565hg2g234g43h_ajst_play_time";
    static constexpr float PlayTimeEventSeconds = 300;
    static constexpr float PlayTimeCheckSeconds = 10;

    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Adjust; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool isAvailable) override;
    void SetUserProperties(const JsonObject&) override {}
    void SetUserProperty(const std::string&, const JsonValue&) override {}
    void SetCustomerUserID(const std::string&) override {}
    void IncreaseSessionId() override {}
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const JsonObject& properties) override;
    void OnPause() override { SavePlayTime(); }
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                      const std::string& title, const std::string& category) override;
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                       const std::string& receipt, const std::string& signature) override;
    void TrackPurchase(const platform::Product& product) override;

    bool IsInited() const { return isInited; }

private:
    void ReadEventTokens();
    void SendCustomEvents();
    void CheckPlayTime();
    void SavePlayTime();
    const std::string* TokenOf(const std::string& name) const;

    bool isInited = false;
    std::map<std::string, std::string, std::less<>> adjustEventTokens;
    double lastInGameSavedGameTime = 0;
    analytics::DelayedCalls delayed;
};

}  // namespace bw
