#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/AbstractAnalytics.h"
#include "sdk/analytics/AnalyticsSupport.h"
#include "sdk/analytics/MorvalithEvent.h"
#include "sdk/analytics/MorvalithQueue.h"

namespace bw {

// One user property as the client keeps it: the value in the field of its type.
struct MorvalithTuple {
    std::string key;
    std::string stringValue;
    int64_t longValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    int type = 3;  // 0 integer, 1 floating, 2 boolean, 3 text

    void SetValue(const JsonValue& value);
    JsonValue GetValue() const;
};

// The maker's own analytics service. Every event is queued in the preferences and posted, one form per
// event with a hash the service checks, until the service accepts it; the queue outlives the process.
class MorvalithAnalitycs final : public AbstractAnalyticsWithImpressionLevel {
public:
    static constexpr const char* LibVersion = "0.4";
    static constexpr const char* SessionIdKey = "f34f43gh565hgg4g45g45gg45_session_id";
    static constexpr const char* StartVersionKey = "f34f43gh565hgg4g45g45gg45_start_version";
    static constexpr const char* PlayTimeKey = "f34f43gh565hgg4g45g45gg45_gplay_time";
    static constexpr const char* InstallTimeKey = "f34f43gh565hgg4g45g45gg45_install_time";
    static constexpr const char* FirstInstallTimeKey = "f34f43gh565hgg4g45g45gg45_firstInstallTime";
    static constexpr const char* EventsKey = "f34f43gh565hgg4g45g45gg45_events";
    static constexpr const char* UserPropertiesKey = "f34f43gh565hgg4g45g45gg45_uprops";
    static constexpr const char* UuidKey = "f34f43gh565hgg4g45g45gg45_useruuid";
    static constexpr const char* UserIdKey = "f34f43gh565hgg4g45g45gg45_userid";
    // Seconds before the cached ids and "session_start", and between asks of the time service.
    static constexpr float CacheDelay = 2;
    static constexpr float TimeRetryDelay = 20;
    static constexpr float RequestTimeout = 5;

    // Where the events go (the whole address) and the time service's base address, set by the app.
    static void SetServerUrl(std::string url);
    static void SetTimeServiceHost(std::string host);
    // The text the service shares with its clients for the hash: a setting of the build.
    static std::string Salt();
    // The lower-case hexadecimal SHA-256 of the upload time's digits, the salt and the event id.
    static std::string Hash(int64_t uploadTime, const std::string& euid);
    // The identifier of this process run, 36 characters.
    static const std::string& SessionGuid();

    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Morvalith; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool isAvailable) override { collectPersonalData = isAvailable; }
    void SetUserProperties(const JsonObject& properties) override;
    void SetUserProperty(const std::string& title, const JsonValue& value) override;
    void SetCustomerUserID(const std::string& id) override;
    void IncreaseSessionId() override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const JsonObject& properties) override;
    void OnPause() override;
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                      const std::string& title, const std::string& category) override;
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                       const std::string& receipt, const std::string& signature) override;
    void TrackPurchase(const platform::Product& product) override;

    // The data the game's analytics attach to the next revenue or purchase event, used once.
    static void SetImpressionEventDataParam(const std::string& key, const JsonValue& value);
    static void SetImpressionEventData(analytics::ImpressionParameters parameters);
    // The user's uuid once the client of this run has cached its ids (2 s after its start); none before.
    static std::optional<std::string> GetUuid();

    bool IsInited() const { return isInited; }
    const MorvalithQueue& Queue() const { return toSendQueue; }
    const std::vector<MorvalithTuple>& UserProperties() const { return userProperties; }

private:
    void LoadInstallTime();
    void CacheIds();
    MorvalithEvent Build(const std::string& name, const std::optional<JsonObject>& properties);
    void AddEvent(MorvalithEvent event);
    void Flush();
    void SendEventToServer(const std::string& euid, bool trusted);
    void Save();
    void SavePlayTime();
    double UnscaledTime() const;
    // The pairs of one revenue or purchase event: the impression data handed over, then the call's own.
    static JsonObject TakeImpressionData(const JsonObject& own);

    MorvalithQueue toSendQueue;
    bool isInited = false;
    bool collectPersonalData = false;
    std::vector<MorvalithTuple> userProperties;
    double lastInGameSavedGameTime = 0;
    bool attStatus = false;
    std::string cachedUuid;
    std::optional<std::string> cachedAdvId;
    analytics::DelayedCalls delayed;
    // Answers of requests made by a client that has ended are dropped.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace bw
