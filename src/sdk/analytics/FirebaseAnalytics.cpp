/*
 * Forwards user data, events, revenue and purchases to the Firebase application while app is true.
 * Init starts the dependency check; a result of Available leads through a delayed call to OnReady,
 * which sets app, turns collection on and schedules the retention check and the remote
 * configuration fetch. While app is false, calls are dropped, not queued. The service is looked up
 * at each use and a null result is checked before anything is sent.
 */
#include "sdk/analytics/FirebaseAnalytics.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/RemoteConfigService.h"
#include "platform/analytics/FirebaseApp.h"
#include "sdk/CurrencyConverter.h"
#include "sdk/analytics/AnalyticsSupport.h"
#include "sdk/analytics/BoxedJson.h"

namespace bw {
namespace {

constexpr const char* Context = "FirebaseAnalytics";
constexpr float StoreShare = 0.85f;

platform::FirebaseApp* App() {
    return analytics::Service<platform::FirebaseApp>();
}

}  // namespace

void FirebaseAnalytics::Init(bool allowPersonalized, bool) {
    // Without personalisation no dependency check starts, so app stays false and the sending
    // methods return at once.
    if (!allowPersonalized) return;
    engine::Log::Info("Begin init Firebase...", Context);
    try {
        platform::FirebaseApp* firebase = App();
        if (!firebase) throw std::runtime_error("this device has no Firebase application");
        // The check may complete on another thread: what it found reaches the main thread first.
        firebase->CheckAndFixDependencies([this](platform::DependencyStatus status) {
            if (status == platform::DependencyStatus::Available) {
                delayed.Later(0, [this] { OnReady(); });
            } else {
                engine::Log::Error(
                    std::string("Could not resolve all Firebase dependencies: ") + platform::ToString(status),
                    Context);
            }
        });
    } catch (const std::exception& error) {
        engine::Log::Info(error.what(), Context);
    }
    // Also reached after the catch and before the dependency check has to be complete, so it says
    // only that Init ran; HasApp tells whether calls get through.
    isInited = true;
}

void FirebaseAnalytics::OnReady() {
    platform::FirebaseApp* firebase = App();
    if (!firebase) return;
    app = true;
    firebase->SetAnalyticsCollectionEnabled(true);
    engine::Log::Info("Firebase have inited!", Context);
    delayed.Later(1, [this] { SendCustomEvents(); });
    delayed.Later(0, [this] { FetchRemoteConfig(); });
}

void FirebaseAnalytics::FetchRemoteConfig() {
    auto* flags = analytics::Service<platform::FirebaseAnalytics>();
    auto* config = analytics::Service<platform::RemoteConfigService>();
    // The flags are tested before fetchStarted is set, so a device without them does not use up
    // the single fetch of the run.
    if (!flags || fetchStarted) return;
    fetchStarted = true;
    engine::Log::Info("Begin load remote FiR config", Context);
    if (!config) {
        engine::Log::Error("This device has no remote configuration service", Context);
        // With no service to do the fetch, the failed end is reported here, so the flags still
        // learn that the fetch is over.
        flags->ReportRemoteConfigFetched(false);
        return;
    }
    config->StartFirstFetch(*flags);
}

void FirebaseAnalytics::SendCustomEvents() {
    auto* preferences = analytics::Service<engine::Preferences>();
    if (!preferences || !app) return;
    if (analytics::RetentionDue(*preferences, FirstOpenKey, RetentionKey)) {
        if (auto* firebase = App()) firebase->LogEvent("retention_1");
    }
}

void FirebaseAnalytics::SetCollectDataAvailable(bool isAvailable) {
    // Only switching off is handled here; collection is switched on in OnReady.
    if (isAvailable) return;
    if (auto* firebase = App()) firebase->SetAnalyticsCollectionEnabled(false);
    app = false;
}

void FirebaseAnalytics::SetUserProperties(const JsonObject& properties) {
    for (const auto& [title, value] : properties) SetUserProperty(title, value);
}

void FirebaseAnalytics::SetUserProperty(const std::string& title, const JsonValue& value) {
    if (!app) return;
    // Name and value are cut separately, to 24 and 36, after the value has become text.
    if (auto* firebase = App())
        firebase->SetUserProperty(analytics::Cut(title, MaxPropertyNameLength),
                                  analytics::Cut(analytics::TextOf(value), MaxPropertyValueLength));
}

void FirebaseAnalytics::SetCustomerUserID(const std::string& id) {
    if (!app) return;
    if (auto* firebase = App()) firebase->SetUserId(id);
}

void FirebaseAnalytics::SendEvent(const std::string& name) {
    if (!app) return;
    if (auto* firebase = App()) firebase->LogEvent(name);
}

void FirebaseAnalytics::SendEvent(const std::string& name, const JsonObject& properties) {
    if (!app) return;
    auto parameters = nlohmann::ordered_json::object();
    // Numbers stay numeric, while a boolean, a list or an object is sent as its text.
    for (const auto& [key, value] : properties) parameters[key] = analytics::NumberOrText(value);
    if (auto* firebase = App()) firebase->LogEvent(name, parameters);
}

void FirebaseAnalytics::TrackRevenue(const std::string&, double revenue, const std::string& currency,
                                     const std::string& title, const std::string&) {
    if (!app) return;
    platform::FirebaseApp* firebase = App();
    auto* preferences = analytics::Service<engine::Preferences>();
    if (!firebase) return;
    firebase->LogEvent("ecommerce_purchase", {{"type", title}, {"value", revenue}, {"currency", currency}});
    // The purchase event above needs no preferences, but the rewarded counter is kept in them, so
    // the tier step is skipped without them.
    if (title != "af_rewarded" || !preferences) return;
    // CountRewarded may return no tier, and then nothing more is sent; a tier of 5 gives the event
    // "rew_5".
    if (auto tier = analytics::CountRewarded(*preferences, RewardedCounterKey))
        firebase->LogEvent("rew_" + std::to_string(*tier));
}

void FirebaseAnalytics::TrackPurchase(const std::string& productId, const std::string& currencyCode,
                                      double unitPrice, const std::string&, const std::string&) {
    if (!app) return;
    // The store's share comes off before the conversion: a unit price of 10 goes in as about 8.5
    // of the same currency. An empty result means there is no USD price, and the purchase is
    // logged but not sent.
    const auto price = CurrencyConverter::TryConvertToUSD(currencyCode, unitPrice * StoreShare);
    if (!price) {
        engine::Log::Warning("Firebase sdk_purchase: " + productId + ", the USD price is unavailable (" +
                                 CurrencyConverter::UnavailableReason(currencyCode) + "); not sent",
                             Context);
        return;
    }
    // A price of exactly zero is dropped without a log line, unlike an unavailable one.
    if (*price == 0) return;
    platform::FirebaseApp* firebase = App();
    if (!firebase) return;
    firebase->LogEvent("sdk_purchase", {{"product_id", productId},
                                        {"price", *price},
                                        {"value", *price},
                                        {"currency", "USD"},
                                        {"quantity", 1}});
    char formatted[64];
    std::snprintf(formatted, sizeof formatted, "%.6f", *price);
    engine::Log::Info("Firebase sdk_purchase: " + productId + ", $" + formatted, Context);
}

void FirebaseAnalytics::TrackPurchase(const platform::Product& product) {
    // The id given by the store wins; the definition id stands in when that one is empty.
    const std::string& id = product.storeSpecificId.empty() ? product.definitionId : product.storeSpecificId;
    TrackPurchase(id, product.isoCurrencyCode, product.localizedPrice, product.receipt, "");
}

}  // namespace bw
