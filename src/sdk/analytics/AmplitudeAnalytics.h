#pragma once

#include <functional>
#include <string>

#include "sdk/analytics/AbstractAnalytics.h"
#include "sdk/analytics/AnalyticsSupport.h"

namespace bw {

namespace platform {
class AmplitudeClient;
}

// The Amplitude service. It starts only on devices whose consent country is in the token
// "amplitude_countries" (or for every country when the token is empty); the verdict is kept on the
// device, and a refusal holds for good. Before its start every call is dropped.
class AmplitudeAnalytics final : public AbstractAnalyticsWithImpressionLevel {
public:
    static constexpr const char* OpenSentKey = "f34f43gh565hg2g234g43h_open_sent";
    static constexpr const char* SessionIdKey = "f34f43gh565hg2g234g43h_session_id";
    static constexpr const char* AllowedKey = "f34f43gh565hg2g234g43h_allowed_am";
    // Tries of the start while the consent country is not known yet, one a second.
    static constexpr int MaxInitTries = 11;

    // Where the start reads the consent country; the consent answers unless told otherwise.
    using CountrySource = std::function<std::string()>;
    explicit AmplitudeAnalytics(CountrySource country = {});

    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Amplitude; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool isAvailable) override;
    void SetUserProperties(const JsonObject& properties) override;
    void SetUserProperty(const std::string& title, const JsonValue& value) override;
    void SetCustomerUserID(const std::string&) override {}
    void IncreaseSessionId() override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const JsonObject& properties) override;
    void OnPause() override {}
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                      const std::string& title, const std::string& category) override;
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                       const std::string& receipt, const std::string& signature) override;
    void TrackPurchase(const platform::Product& product) override;

    bool IsInited() const { return isInited; }

    // The impression data that the game's analytics give the next revenue or purchase event; it is
    // used once and then dropped.
    static void SetImpressionEventDataParam(const std::string& key, const JsonValue& value);
    static void SetImpressionEventData(analytics::ImpressionParameters parameters);
    static const analytics::ImpressionParameters& ImpressionEventData();

private:
    void Start(bool allowPersonalized);
    int DaysOfPlaying();
    // An integer property of the wrapper's own (the session count, the days of playing).
    void SetCountProperty(const std::string& title, int value);
    static platform::AmplitudeClient* Client();

    CountrySource country;
    bool isInited = false;
    int initCounter = 0;
    int daysOfPlaying = -1;
    analytics::DelayedCalls delayed;
};

}  // namespace bw
