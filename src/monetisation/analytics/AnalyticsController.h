#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/AnalyticsInfo.h"
#include "data/AnalyticsSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/IAsyncStartable.h"
#include "engine/objects/Lifetime.h"
#include "framework/managers/Controller.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/analytics/IAnalyticsNotifications.h"
#include "sdk/IKorvenit.h"

namespace bw {

class AdsController;
class Purchaser;
class TimeController;
class TradeController;

// The game's analytics over the SDK facade: ordinary events to Amplitude, then Morvalith (Firebase events
// apart), numeric user properties kept in the save and pushed at each change, untracked properties set
// on both services, and what the run tells of itself: the session count and the app start (once per
// process), the lifetime in scaled seconds, the money balances and spendings, the ads shown and the
// crystals earned, and the impression data of the next revenue report. No send throws into game code: a
// failing one is logged. Main thread only.
class AnalyticsController : public Controller<AnalyticsInfo, AnalyticsSlot>,
                            public IAnalyticsController,
                            public IAnalyticsNotifications,
                            public engine::IAsyncStartable {
public:
    static constexpr int Row = 12;

    // `developmentBuild` is what the app start event reports as "dev".
    AnalyticsController(AnalyticsInfo& info, AnalyticsSlot& slot, TimeController& time,
                        TradeController& trade, AdsController& ads, IKorvenit& sdk, bool developmentBuild);
    ~AnalyticsController() override;

    // Every purchase attempt marks the next revenue report as a purchase.
    void Init(Purchaser& purchaser);
    // A frame later (once the scope is built), counts the session and sends the app start once per
    // process, then counts the lifetime until the cancellation.
    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

    void LogEvent(const std::string& eventName, const AnalyticsArgs& arguments = {}) override;
    void LogEventFirebase(const std::string& eventName, const AnalyticsArgs& arguments = {}) override;
    void LogEventForced(const std::string& eventName, const AnalyticsArgs& arguments = {});

    void SetUntracked(const std::string& propertyName, int value) override;
    void SetUntracked(const std::string& propertyName, double value);
    void SetUntracked(const std::string& propertyName, const std::string& value) override;

    double Get(const std::string& propertyName) override;
    void SetDefault(const std::string& propertyName, double value) override;
    void Set(const std::string& propertyName, double value) override;
    double Add(const std::string& propertyName, double delta) override;
    // Keeps the larger (Max) or smaller (Min) value; true when the stored value changed or was created.
    bool Max(const std::string& propertyName, double value);
    bool Min(const std::string& propertyName, double value);

    // Both services' impression data become one new dictionary of the pairs.
    void SetImpressionEventData(const AnalyticsArgs& arguments) override;
    // Adds or replaces each pair in Amplitude's impression data, then in Morvalith's.
    void SetImpressionEventDataParam(const AnalyticsArgs& arguments);

    void SetPushNotificationData(const std::string& source) override { pushNotificationState = source; }
    const std::string& PushNotificationState() const { return pushNotificationState; }

    // Whether this process has sent its app start; for tests that play several runs in one process.
    static void ResetProcessStartForTests() { firstRunned = false; }

protected:
    // The value in its own type (none for a null value) to Amplitude, then Morvalith.
    void SetUntrackedValue(const std::string& propertyName, const JsonValue& value);

private:
    void Send(const std::string& eventName, const AnalyticsArgs& arguments, bool forced,
              const std::vector<AnalyticsNetwork>& networks);
    void ListenMoney();
    void OnBalance(const std::string& currency, double balance, bool added);
    void ListenAds(AdsController& ads);
    void ApplyNumberProperties();
    engine::Task<> CountLifetime(engine::CancellationToken cancellation);

    TimeController& time;
    TradeController& trade;
    IKorvenit& sdk;
    // The SDK object's life when the facade is one (the do-nothing facade lives for good): a listener that
    // runs while the scenes end, after the SDK object, sends nothing.
    engine::LifetimeRef sdkLife;
    bool developmentBuild;
    std::string pushNotificationState = "none";
    std::map<std::string, double> balances;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription firstSync;
    Purchaser* purchaser = nullptr;
    static bool firstRunned;
    engine::Lifetime life;
};

}  // namespace bw
