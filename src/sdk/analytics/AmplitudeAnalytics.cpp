/*
 * Decides by country whether Amplitude may run for this player, then forwards user properties,
 * events and revenue to its client. Init stores its verdict in Preferences and calls Start, which
 * sets isInited; until then the sending methods return without effect. Details of an ad impression
 * are collected beforehand through SetImpressionEventData or SetImpressionEventDataParam. The next
 * TrackRevenue or TrackPurchase that gets past its first tests takes them and leaves the store
 * empty.
 */
#include "sdk/analytics/AmplitudeAnalytics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/TextCase.h"
#include "platform/analytics/AmplitudeClient.h"
#include "sdk/CurrencyConverter.h"
#include "sdk/KorvenitIDChecker.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/analytics/AnalyticsSupport.h"
#include "sdk/analytics/BoxedJson.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

constexpr const char* Context = "AmplitudeAnalytics";
// The store keeps this share of a price.
constexpr float StoreShare = 0.85f;

// One pointer for the whole program, shared by all instances of the class; null means that no
// impression data is waiting.
analytics::ImpressionParameters& Impression() {
    static analytics::ImpressionParameters impression;
    return impression;
}

std::string Lower(std::string_view text) {
    // The invariant culture keeps the comparison of country codes independent of the player's
    // language settings.
    return engine::TextCase::ToLower(text, engine::Culture::Invariant());
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

// Compares whole elements, ignoring case and surrounding spaces: "US, ru,,DE" contains "RU" but
// not "R". Empty elements are skipped, so a doubled or trailing comma matches nothing.
bool Listed(const std::string& countries, const std::string& country) {
    const std::string wanted = Lower(country);
    size_t begin = 0;
    while (begin <= countries.size()) {
        // For the last element find returns npos, which min cuts to the length of the text.
        // `begin` then becomes one more than that length and the loop ends.
        const size_t end = std::min(countries.find(',', begin), countries.size());
        const std::string element = Lower(Trimmed(std::string_view(countries).substr(begin, end - begin)));
        if (!element.empty() && element == wanted) return true;
        begin = end + 1;
    }
    return false;
}

}  // namespace

AmplitudeAnalytics::AmplitudeAnalytics(CountrySource source) : country(std::move(source)) {
    // The country is fetched at each call and not stored here, so the retries in Init can see one
    // that becomes known later.
    if (!country) country = [] { return KorvenitLocator::UserPrivacyData().country(); };
}

platform::AmplitudeClient* AmplitudeAnalytics::Client() {
    return analytics::Service<platform::AmplitudeClient>();
}

// The stored verdict is 1 for allowed and 2 for refused, and either one settles the matter for
// later runs without another look at the country. An empty country list allows everyone.
void AmplitudeAnalytics::Init(bool allowPersonalized, bool isNewUser) {
    if (initCounter >= MaxInitTries) return;
    auto* preferences = analytics::Service<engine::Preferences>();
    if (!preferences) {
        engine::Log::Error("Amplitude has no preferences to keep its verdict in", Context);
        return;
    }
    const int allowed = preferences->GetInt(AllowedKey);
    if (allowed == 2) return;
    if (allowed != 1) {
        const std::string countries = KorvenitIDChecker::GetTokenByType(TokenType::Amplitude_Countries);
        if (!countries.empty()) {
            const std::string current = country();
            // The country may not be known yet, so Init calls itself again after a second, up to
            // MaxInitTries. Running out of tries stores no verdict, which leaves the question open
            // for the next run.
            if (current.empty()) {
                ++initCounter;
                delayed.Later(1,
                              [this, allowPersonalized, isNewUser] { Init(allowPersonalized, isNewUser); });
                return;
            }
            if (!Listed(countries, current)) {
                preferences->SetInt(AllowedKey, 2);
                return;
            }
        }
    }
    // Stored before Start, so a missing key or a failing client does not undo the verdict.
    preferences->SetInt(AllowedKey, 1);
    Start(allowPersonalized);
}

void AmplitudeAnalytics::Start(bool allowPersonalized) {
    std::string key = KorvenitIDChecker::GetTokenByType(TokenType::Amplitude_Platform);
    // The key for the platform takes precedence; the general one is used when it is empty.
    if (key.empty()) key = KorvenitIDChecker::GetTokenByType(TokenType::Amplitude);
    if (key.empty()) {
        engine::Log::Error("Amplitude has no api key", Context);
        return;
    }
    try {
        platform::AmplitudeClient* client = Client();
        if (!client) throw std::runtime_error("this device has no Amplitude SDK");
        // The client's own session events are switched off; sessions are numbered by
        // IncreaseSessionId instead.
        client->trackSessionEvents(false);
        client->init(key);
        client->setOptOut(!allowPersonalized);
        client->enableLogging(false);
        // Must precede IncreaseSessionId, which returns at once while this is false. The handler
        // below takes it back if that call throws.
        isInited = true;
        IncreaseSessionId();
    } catch (const std::exception& error) {
        isInited = false;
        engine::Log::Exception(error, Context);
    }
}

// Counts full spans of 24 hours since the stored first use, not calendar days: 200000 s / 86400 is
// 2.31, which gives 2. The result is worked out once and kept, so it does not change during a run.
int AmplitudeAnalytics::DaysOfPlaying() {
    if (daysOfPlaying >= 0) return daysOfPlaying;
    daysOfPlaying = 0;
    if (auto* preferences = analytics::Service<engine::Preferences>()) {
        const int64_t now = analytics::SecondsSince2010();
        if (const auto first = analytics::StoredSeconds(preferences->GetString(OpenSentKey))) {
            daysOfPlaying = static_cast<int>(std::floor(static_cast<float>(now - *first) / 86400.0f));
        } else {
            // On first use, or when the stored text cannot be read, counting starts now and the
            // result is 0.
            preferences->SetString(OpenSentKey, std::to_string(now));
        }
    }
    return daysOfPlaying;
}

void AmplitudeAnalytics::SetCollectDataAvailable(bool isAvailable) {
    if (!isInited) return;
    // The client's switch has the opposite sense: data collection allowed means opt-out false.
    if (auto* client = Client()) client->setOptOut(!isAvailable);
}

void AmplitudeAnalytics::SetUserProperties(const JsonObject& properties) {
    if (!isInited) return;
    if (auto* client = Client()) client->setUserProperties(analytics::ToJson(properties));
}

void AmplitudeAnalytics::SetUserProperty(const std::string& title, const JsonValue& value) {
    if (!isInited) return;
    if (auto* client = Client()) client->setUserProperty(title, analytics::TypedOrText(value));
}

// Does not test isInited itself; the methods here that call it have done so.
void AmplitudeAnalytics::SetCountProperty(const std::string& title, int value) {
    if (auto* client = Client()) client->setUserProperty(title, value);
}

void AmplitudeAnalytics::IncreaseSessionId() {
    if (!isInited) return;
    auto* preferences = analytics::Service<engine::Preferences>();
    if (!preferences) return;
    // The number lives in Preferences and grows over runs: a stored 4 makes this session 5.
    const int session = preferences->GetInt(SessionIdKey) + 1;
    preferences->SetInt(SessionIdKey, session);
    SetCountProperty("session_id", session);
}

void AmplitudeAnalytics::SendEvent(const std::string& name) {
    if (!isInited) return;
    // Set before the event is logged, so that the event goes out with the current day count.
    SetCountProperty("playing_days", DaysOfPlaying());
    if (auto* client = Client()) client->logEvent(name);
}

void AmplitudeAnalytics::SendEvent(const std::string& name, const JsonObject& properties) {
    if (!isInited) return;
    SetCountProperty("playing_days", DaysOfPlaying());
    if (auto* client = Client()) client->logEvent(name, analytics::ToJson(properties));
}

void AmplitudeAnalytics::TrackRevenue(const std::string&, double revenue, const std::string&,
                                      const std::string& title, const std::string&) {
    // A revenue of 0 is accepted here, unlike in AdjustAnalytics; negative values and NaN are
    // dropped.
    if (!isInited || !(revenue >= 0)) return;
    // Creates the dictionary if none is waiting, so the dereference below always has an object.
    SetImpressionEventDataParam("$revenue", revenue);
    // A copy: another wrapper may hold the same dictionary and read it after this one.
    const JsonObject properties = *std::exchange(Impression(), nullptr);
    if (auto* client = Client())
        client->logRevenue(title, 1, revenue, "", "", "ads", analytics::ToJson(properties));
}

void AmplitudeAnalytics::TrackPurchase(const std::string& productId, const std::string& currencyCode,
                                       double unitPrice, const std::string& receipt,
                                       const std::string& signature) {
    if (!isInited) return;
    SetCountProperty("playing_days", DaysOfPlaying());
    // The impression data belongs to this purchase alone, sent or not: kept, it would go with the next.
    const analytics::ImpressionParameters impression = std::exchange(Impression(), nullptr);
    // The conversion is applied to 85% of the price: 10.00 becomes 8.50 in the purchase's
    // currency, then USD. An empty result means that it could not be converted.
    const auto price = CurrencyConverter::TryConvertToUSD(currencyCode, unitPrice * StoreShare);
    // A price of 0 labelled USD would be a wrong revenue: the purchase waits for no rates, it is told.
    if (!price) {
        engine::Log::Warning("Purchase: " + productId + ", the USD price is unavailable (" + currencyCode +
                                 " " + analytics::TextOf(unitPrice) + " cannot be converted: " +
                                 CurrencyConverter::UnavailableReason(currencyCode) + "); no revenue is sent",
                             Context);
        return;
    }
    auto* client = Client();
    if (!client) return;
    // With impression data the revenue is logged as type "inapp" together with that data; without
    // it the type is left empty.
    if (impression) {
        client->logRevenue(productId, 1, *price, receipt, signature, "inapp", analytics::ToJson(*impression));
    } else {
        client->logRevenue(productId, 1, *price, receipt, signature, "");
    }
    engine::Log::Info("Purchase: " + productId + ", price is USD" + analytics::TextOf(*price), Context);
}

void AmplitudeAnalytics::TrackPurchase(const platform::Product& product) {
    // Tested here as well as in the other overload, so that no receipt is read before the client
    // has started.
    if (!isInited) return;
    try {
        const auto parts = analytics::ReadReceipt(product);
        TrackPurchase(product.definitionId, product.isoCurrencyCode, product.localizedPrice, parts.json,
                      parts.signature);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Amplitude purchase not tracked: ") + error.what(), Context);
    }
}

void AmplitudeAnalytics::SetImpressionEventDataParam(const std::string& key, const JsonValue& value) {
    if (!Impression()) Impression() = std::make_shared<JsonObject>();
    // Changes the dictionary in place, so whoever else holds it sees the new entry too.
    Impression()->Set(key, value);
}

// Replaces whatever was waiting; null clears it. The dictionary itself is shared with the caller,
// not copied.
void AmplitudeAnalytics::SetImpressionEventData(analytics::ImpressionParameters parameters) {
    Impression() = std::move(parameters);
}

// Refers to the shared pointer itself, so a reference kept by the caller turns null once a revenue
// or purchase has taken the data.
const analytics::ImpressionParameters& AmplitudeAnalytics::ImpressionEventData() {
    return Impression();
}

}  // namespace bw
