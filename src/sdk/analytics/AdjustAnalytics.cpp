/*
 * Sends events, ad revenue and purchases to Adjust, finding the token of a named event in a table
 * read at Init. A successful Init schedules SendCustomEvents, which sends the launch and retention
 * events and starts the play-time checks. CheckPlayTime then schedules itself until the
 * five-minute event has been sent. Play time, the sent flag and the rewarded counter are kept in
 * Preferences, so they carry on from run to run.
 */
#include "sdk/analytics/AdjustAnalytics.h"

#include <exception>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "platform/analytics/AdjustSdk.h"
#include "sdk/Json.h"
#include "sdk/KorvenitIDChecker.h"
#include "sdk/analytics/AnalyticsSupport.h"

namespace bw {
namespace {

constexpr const char* Context = "AdjustAnalytics";
// The part of a price reported as revenue: a purchase at 10.00 is sent as 8.50.
constexpr float StoreShare = 0.85f;

platform::AdjustSdk* Sdk() {
    return analytics::Service<platform::AdjustSdk>();
}

double UnscaledNow() {
    engine::World* world = SingletonUtility::World();
    return world ? world->Loop().GetTime().UnscaledNow() : 0;
}

}  // namespace

// The event table is read before the SDK starts, so it is ready for the first event. An attempt
// that fails leaves isInited false, and a later Init may try again.
void AdjustAnalytics::Init(bool allowPersonalized, bool) {
    if (isInited) return;
    const std::string appToken = KorvenitIDChecker::GetTokenByType(TokenType::Adjust_App_Token);
    if (appToken.empty()) {
        engine::Log::Error("Adjust App Token is empty!", Context);
        return;
    }
    ReadEventTokens();
    platform::AdjustSdk* sdk = Sdk();
    if (!sdk) {
        engine::Log::Error("The Adjust SDK is missing on this device (no Adjust/Adjust template)", Context);
        return;
    }
    try {
        platform::AdjustConfig config;
        config.appToken = appToken;
        config.environment = "production";
        config.logLevel = "error";
        config.sendInBackground = false;
        config.eventBuffering = false;
        config.urlStrategy = "india";
        sdk->Start(config);
        sdk->SetEnabled(allowPersonalized);
        // Set after the SDK calls, so an exception from them leaves SendEvent dropping events.
        isInited = true;
        engine::Log::Info("Adjust inited", Context);
        delayed.Later(1, [this] { SendCustomEvents(); });
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Unable to start Adjust: ") + error.what(), Context);
    }
}

// Token values that are not text are converted to it. If the table is not a JSON object, the map
// stays as it was and SendEvent finds no new names.
void AdjustAnalytics::ReadEventTokens() {
    const std::string text = KorvenitIDChecker::GetTokenByType(TokenType::Adjust_Events);
    const JsonValue table = Json::Deserialize(text, "the token adjust_events");
    const auto* object = table.As<JsonObject>();
    if (!object) {
        engine::Log::Error("Unable to parse adjust events!", Context);
        return;
    }
    for (const auto& [name, token] : *object) adjustEventTokens[name] = analytics::TextOf(token);
}

// Null means that no token is configured for the name. The pointer leads into the map, so it is
// good only while that entry exists.
const std::string* AdjustAnalytics::TokenOf(const std::string& name) const {
    const auto found = adjustEventTokens.find(name);
    return found == adjustEventTokens.end() ? nullptr : &found->second;
}

void AdjustAnalytics::SendCustomEvents() {
    SendEvent("app_launch");
    if (auto* preferences = analytics::Service<engine::Preferences>()) {
        if (analytics::RetentionDue(*preferences, FirstOpenKey, RetentionKey)) SendEvent("retention_1");
    }
    CheckPlayTime();
}

// Adds the time since the last save and then moves the mark, so no stretch counts twice: saves at
// 10 s and 25 s add 10 and 15. The mark starts at 0, so the first save counts from the start of
// the clock. OnPause calls this too, which keeps the time played between two checks.
void AdjustAnalytics::SavePlayTime() {
    const double now = UnscaledNow();
    if (auto* preferences = analytics::Service<engine::Preferences>()) {
        preferences->SetFloat(PlayTimeKey, preferences->GetFloat(PlayTimeKey) +
                                               static_cast<float>(now - lastInGameSavedGameTime));
    }
    lastInGameSavedGameTime = now;
}

void AdjustAnalytics::CheckPlayTime() {
    SavePlayTime();
    auto* preferences = analytics::Service<engine::Preferences>();
    // Ends the repeated checks once the event has been sent, in this run or an earlier one.
    // Without preferences there is no total to test, so they end as well.
    if (!preferences || preferences->GetInt(PlayTimeSentKey) > 0) return;
    // The total spans runs: with 295 s stored, a check 10 s later finds 305 and sends the event.
    if (preferences->GetFloat(PlayTimeKey) >= PlayTimeEventSeconds) {
        SendEvent("play_5min");
        preferences->SetInt(PlayTimeSentKey, 1);
        return;
    }
    delayed.Later(PlayTimeCheckSeconds, [this] { CheckPlayTime(); });
}

void AdjustAnalytics::SetCollectDataAvailable(bool isAvailable) {
    if (auto* sdk = Sdk()) sdk->SetEnabled(isAvailable);
}

void AdjustAnalytics::SendEvent(const std::string& name) {
    // Goes through the other overload so that the tests for start and token stand in one place.
    SendEvent(name, JsonObject{});
}

void AdjustAnalytics::SendEvent(const std::string& name, const JsonObject& properties) {
    if (!isInited) return;
    const std::string* token = TokenOf(name);
    platform::AdjustSdk* sdk = Sdk();
    // A name without a token is dropped silently, which lets the callers send names freely and
    // leaves the choice to the table.
    if (!token || !sdk) return;
    platform::AdjustEvent event;
    event.token = *token;
    for (const auto& [key, value] : properties)
        event.callbackParameters.emplace_back(key, analytics::TextOf(value));
    sdk->TrackEvent(event);
}

void AdjustAnalytics::TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                                   const std::string& title, const std::string&) {
    // Drops zero, negative and NaN revenue before the counter below, so unpaid impressions do not
    // count towards a rewarded tier.
    if (!(revenue > 0) || !isInited) return;
    if (title == "af_rewarded") {
        if (auto* preferences = analytics::Service<engine::Preferences>()) {
            // CountRewarded gives a value only when a tier is due; a value of 10 would send
            // "rew_10", provided the table has a token for it.
            if (auto tier = analytics::CountRewarded(*preferences, RewardedCounterKey))
                SendEvent("rew_" + std::to_string(*tier));
        }
    }
    if (platform::AdjustSdk* sdk = Sdk())
        sdk->TrackAdRevenue({"admob_sdk", revenue, currency, 1, item, title, title});
}

void AdjustAnalytics::TrackPurchase(const std::string& productId, const std::string& currencyCode,
                                    double unitPrice, const std::string& receipt, const std::string&) {
    platform::AdjustSdk* sdk = Sdk();
    if (productId.empty() || !sdk) return;
    platform::AdjustEvent event;
    if (const std::string* token = TokenOf("purchase")) event.token = *token;
    // The amount keeps the currency of the purchase; unlike in AmplitudeAnalytics nothing is
    // converted to USD.
    event.revenue.emplace(unitPrice * StoreShare, currencyCode);
    event.callbackParameters.emplace_back("product_id", productId);
    event.partnerParameters.emplace_back("product_id", productId);
    const JsonValue order = Json::Deserialize(receipt, "the receipt of " + productId);
    const auto* object = order.As<JsonObject>();
    // A receipt that is not a JSON object is handled like one without an orderId: the error is
    // logged and the event still goes out, without a transaction id.
    const JsonValue* orderId = object ? object->Find("orderId") : nullptr;
    if (orderId) {
        event.transactionId = analytics::TextOf(*orderId);
    } else {
        engine::Log::Error("Unable to get in-app purchase transaction Id in Adjust: the receipt of " +
                               productId + " has no orderId",
                           Context);
    }
    sdk->TrackEvent(event);
}

void AdjustAnalytics::TrackPurchase(const platform::Product& product) {
    if (product.receipt.empty()) {
        engine::Log::Warning("IAP receipt is null!", Context);
        return;
    }
    // Exceptions from reading the receipt stop here, so a malformed one is logged and does not
    // reach the code that reported the purchase.
    try {
        const auto parts = analytics::ReadReceipt(product);
        TrackPurchase(product.definitionId, product.isoCurrencyCode, product.localizedPrice, parts.json,
                      parts.signature);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Unable to validate Adjust purchase. ") + error.what() + "\n",
                           Context);
    }
}

}  // namespace bw
