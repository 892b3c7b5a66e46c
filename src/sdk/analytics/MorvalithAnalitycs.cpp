/*
 * Builds event records, keeps them in a queue stored in the preferences and posts them one by one
 * to the configured server. Init restores the queue and the user properties; a delayed call then
 * fills in the ids, counts the session and sends "session_start". SendEvent, TrackRevenue and
 * TrackPurchase go through Build and AddEvent to Flush, which posts waiting records once the
 * install time, the uuid and, with personal data allowed, the advertising id are known. A success
 * reply removes a record; a failed one is retried once, then waits for a later Flush.
 */
#include "sdk/analytics/MorvalithAnalitycs.h"

#include <cmath>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/Digest.h"
#include "engine/text/TextCase.h"
#include "foundation/SingletonUtility.h"
#include "platform/DeviceInfo.h"
#include "sdk/CurrencyConverter.h"
#include "sdk/Json.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/WWWLoader.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

constexpr const char* Context = "Morvalith";
constexpr const char* TimeServicePath = "/api/timezone/Etc/UTC";
// The store keeps this share of a price (the single-precision constant).
constexpr float StoreShare = 0.85f;

// The setting lives in a function's static, so it is constructed on first use and is shared by all
// instances. It stays empty until SetServerUrl is called.
std::string& ServerUrlSetting() {
    static std::string url;
    return url;
}

std::string& TimeHostSetting() {
    static std::string host;
    return host;
}

// Shared by all instances and null while the game has handed over nothing; TakeImpressionData
// empties it again.
analytics::ImpressionParameters& Impression() {
    static analytics::ImpressionParameters impression;
    return impression;
}

// The user's uuid as the client of the current run last cached it; a new run (a test's) starts without.
std::optional<std::string>& RunUuid() {
    struct Cached {
        engine::LifetimeRef run;
        std::optional<std::string> uuid;
    };
    static Cached cached;
    engine::LifetimeRef run = SingletonUtility::RunLife();
    // The cached uuid counts only for the run it was stored in. When that run is over, or only one
    // of the two references is bound, the cache starts again empty under the current run.
    if (!cached.run.IsAlive() || cached.run.IsBound() != run.IsBound()) cached = {run, std::nullopt};
    return cached.uuid;
}

void Info(const std::string& line) {
    engine::Log::Info("Morvalith: " + line, Context);
}

void Error(const std::string& line) {
    engine::Log::Error("Morvalith error: " + line, Context);
}

// Draws 32 random hex digits and puts a dash before digits 8, 12, 16 and 20, which gives groups of
// 8-4-4-4-12 and 36 characters. No digit is reserved for a version or variant mark.
std::string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char Digits[] = "0123456789abcdef";
    std::string guid;
    guid.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) guid.push_back('-');
        guid.push_back(Digits[random() & 15]);
    }
    return guid;
}

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

engine::Preferences* Preferences() {
    return analytics::Service<engine::Preferences>();
}

std::string Stored(const char* key) {
    auto* preferences = Preferences();
    return preferences ? preferences->GetString(key) : "";
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    // The length comes from both ends: in "  ab " the first kept index is 2 and the last is 3, so
    // 3 - 2 + 1 = 2 characters remain. The all-blank case has returned already, so both searches
    // find something.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The piece after the first ":" of a line, trimmed.
std::string ValueOf(const std::string& line) {
    const auto colon = line.find(':');
    // Only the first colon splits, so a value may hold colons itself: "id: a:b" gives "a:b".
    return colon == std::string::npos ? "" : Trimmed(line.substr(colon + 1));
}

// The user's uuid and advertising id as the native SDK gives them: lines "name: value" (uuid first), or
// a JSON object whose first texts are the same two values.
std::vector<std::string> IdValues(const std::string& ids) {
    std::vector<std::string> values;
    const JsonValue parsed =
        ids.starts_with('{') ? Json::Deserialize(ids, "the native SDK's user ids") : JsonValue();
    if (const auto* object = parsed.As<JsonObject>()) {
        for (const auto& [key, value] : *object) {
            // Keys are ignored and values that are not text are skipped, so the order of the texts
            // alone decides which is the uuid and which the advertising id.
            if (const auto* text = value.As<std::string>()) values.push_back(*text);
        }
        return values;
    }
    size_t begin = 0;
    while (begin <= ids.size() && values.size() < 2) {
        // The last line has no newline, so its end is clamped to the size and begin then moves
        // past it, which ends the loop. For "uuid: a\nadid: b", 15 characters long, begin goes 0,
        // 8, 16. Empty input still gives one empty value, so callers must test the text and not
        // just the count.
        const size_t end = std::min(ids.find('\n', begin), ids.size());
        values.push_back(ValueOf(ids.substr(begin, end - begin)));
        begin = end + 1;
    }
    return values;
}

// The record as the log shows it: the ids that name the device or the person are masked.
std::string Masked(MorvalithEvent event) {
    // The event was taken by value, so the masks never reach the queued record. Empty ids stay
    // empty, which lets the log show that an id was absent.
    for (std::string* id : {&event.device_id, &event.gaid, &event.idfa, &event.device_name,
                            &event.appsflyer_device_id, &event.amplitude_device_id}) {
        if (!id->empty()) *id = "***";
    }
    return event.ToJson();
}

}  // namespace

// Stores the value in the field for its kind and notes the kind in type: 0 integer, 1 floating, 2
// boolean, 3 text. The other fields keep what they held, so a reader must go by type, as GetValue
// does.
void MorvalithTuple::SetValue(const JsonValue& value) {
    if (const auto* integer = value.As<int64_t>()) {
        longValue = *integer;
        type = 0;
    } else if (const auto* real = value.As<double>()) {
        doubleValue = *real;
        type = 1;
    } else if (const auto* single = value.As<float>()) {
        doubleValue = *single;
        type = 1;
    } else if (const auto* flag = value.As<bool>()) {
        boolValue = *flag;
        type = 2;
    } else {
        stringValue = analytics::TextOf(value);
        type = 3;
    }
}

JsonValue MorvalithTuple::GetValue() const {
    switch (type) {
        case 0:
            return longValue;
        case 1:
            return doubleValue;
        case 2:
            return boolValue;
        // A stored type number outside 0 to 2 is read as text.
        default:
            return stringValue;
    }
}

void MorvalithAnalitycs::SetServerUrl(std::string url) {
    ServerUrlSetting() = std::move(url);
}

void MorvalithAnalitycs::SetTimeServiceHost(std::string host) {
    TimeHostSetting() = std::move(host);
}

std::string MorvalithAnalitycs::Salt() {
    return BW_MORVALITH_SALT;
}

// Hex SHA-256 of the decimal upload time, the salt and the euid, joined in that order without
// separators. The upload time is part of it, so each attempt needs a fresh hash.
std::string MorvalithAnalitycs::Hash(int64_t uploadTime, const std::string& euid) {
    return engine::Sha256Hex(std::to_string(uploadTime) + Salt() + euid);
}

// Made on first use and then fixed for the life of the process, unlike the session counter, which
// is stored in the preferences.
const std::string& MorvalithAnalitycs::SessionGuid() {
    static const std::string guid = NewGuid();
    return guid;
}

double MorvalithAnalitycs::UnscaledTime() const {
    engine::World* world = SingletonUtility::World();
    // With no running world the clock reads 0.
    return world ? world->Loop().GetTime().UnscaledNow() : 0;
}

void MorvalithAnalitycs::Init(bool allowPersonalized, bool) {
    // A second run would load the stored properties and events again on top of those in memory and
    // schedule another session start.
    if (isInited) return;
    auto* preferences = Preferences();
    if (!preferences) {
        Error("there are no preferences to keep the events in");
        return;
    }
    collectPersonalData = allowPersonalized;
    // Written only when absent, so the key keeps the version that first ran and later versions
    // leave it alone.
    if (!preferences->HasKey(StartVersionKey))
        preferences->SetString(StartVersionKey, BW_APPLICATION_VERSION);
    if (!preferences->HasKey(InstallTimeKey)) LoadInstallTime();

    const std::string storedProperties = preferences->GetString(UserPropertiesKey);
    if (!storedProperties.empty()) {
        try {
            engine::InputLimits::SavedSlot().CheckJsonText(storedProperties, UserPropertiesKey);
            const auto stored = nlohmann::ordered_json::parse(storedProperties);
            for (const auto& item : stored.at("UserProperties")) {
                MorvalithTuple tuple;
                // A missing field takes its default, while a field of the wrong JSON type throws
                // and resets the whole list.
                tuple.key = item.value("key", "");
                tuple.stringValue = item.value("stringValue", "");
                tuple.longValue = item.value("longValue", int64_t{0});
                tuple.doubleValue = item.value("doubleValue", 0.0);
                tuple.boolValue = item.value("boolValue", false);
                tuple.type = item.value("type", 3);
                userProperties.push_back(std::move(tuple));
            }
        } catch (const std::exception& error) {
            Error(std::string("the stored user properties cannot be read and are reset: ") + error.what());
            // An entry may fail after earlier ones were added; clearing makes the restore all or
            // nothing.
            userProperties.clear();
        }
    }
    const size_t loaded = toSendQueue.Load(preferences->GetString(EventsKey), EventsKey);
    engine::Log::Info("From cache loaded " + std::to_string(loaded) + " events.", Context);
    // Set before the ids are known, so events sent in the meantime are accepted. They wait in the
    // queue, because Flush sends nothing while cachedUuid is empty.
    isInited = true;
    Info("inited!");
    delayed.Later(CacheDelay, [this] {
        Info("caching...");
        // The order matters: the ids come first so that "session_start" carries the uuid, and the
        // counter is raised before the event so that it is counted in the new session.
        CacheIds();
        IncreaseSessionId();
        SendEvent("session_start");
        Flush();
    });
}

void MorvalithAnalitycs::LoadInstallTime() {
    WWWLoader::Load(TimeHostSetting() + TimeServicePath, RequestTimeout,
                    [this, owner = std::weak_ptr<const bool>(alive)](const WWWLoaderResult& reply) {
                        // The weak pointer expires with this object's alive flag, so it is tested
                        // before any member is touched.
                        if (owner.expired()) return;
                        int64_t time = 0;
                        if (reply.Status == WWWLoaderResultStatus::Success) {
                            const JsonValue parsed = Json::Deserialize(reply.Result, "the time service");
                            const auto* object = parsed.As<JsonObject>();
                            const JsonValue* unixtime = object ? object->Find("unixtime") : nullptr;
                            if (const auto* value = unixtime ? unixtime->As<int64_t>() : nullptr)
                                time = *value;
                        }
                        auto* preferences = Preferences();
                        // A time of 0 stands for a failed request, an unreadable reply or a
                        // missing or non-integer "unixtime"; each leads to another try after
                        // TimeRetryDelay.
                        if (time <= 0 || !preferences) {
                            delayed.Later(TimeRetryDelay, [this] { LoadInstallTime(); });
                            return;
                        }
                        preferences->SetString(InstallTimeKey, std::to_string(time));
                        Info("loaded install time " + std::to_string(time));
                        // Flush holds records back until an install time is stored, so the waiting
                        // ones can go now.
                        Flush();
                    });
}

void MorvalithAnalitycs::CacheIds() {
    // An empty text, not an empty optional: Flush tests has_value, so a device that gives no
    // advertising id does not block sending for good.
    cachedAdvId = "";
    const std::string storedUuid = Stored(UuidKey);
    cachedUuid = storedUuid.empty() ? NewGuid() : storedUuid;
    if (const auto ids = KorvenitLocator::getPlugin().GetUserIds(); ids && !ids->empty()) {
        const auto values = IdValues(*ids);
        // A stored uuid wins, then the plugin's, then the new guid, so a known user keeps the same
        // uuid from run to run.
        if (storedUuid.empty() && !values.empty() && !values[0].empty()) cachedUuid = values[0];
        if (values.size() > 1 && !values[1].empty()) cachedAdvId = values[1];
    }
    if (auto* preferences = Preferences()) preferences->SetString(UuidKey, cachedUuid);
    RunUuid() = cachedUuid;
    attStatus = true;
}

std::optional<std::string> MorvalithAnalitycs::GetUuid() {
    return RunUuid();
}

void MorvalithAnalitycs::SetUserProperties(const JsonObject& properties) {
    for (const auto& [key, value] : properties) SetUserProperty(key, value);
}

void MorvalithAnalitycs::SetUserProperty(const std::string& title, const JsonValue& value) {
    if (!isInited) return;
    // An existing key is updated in place, which keeps one entry per key and the order in which
    // keys first appeared. The change reaches the preferences with the next Save.
    for (auto& tuple : userProperties) {
        if (tuple.key == title) {
            tuple.SetValue(value);
            return;
        }
    }
    MorvalithTuple tuple;
    tuple.key = title;
    tuple.SetValue(value);
    userProperties.push_back(std::move(tuple));
}

void MorvalithAnalitycs::SetCustomerUserID(const std::string& id) {
    // Written straight to the preferences, so it works before Init too; Build reads it back for
    // each event.
    if (auto* preferences = Preferences()) preferences->SetString(UserIdKey, id);
}

void MorvalithAnalitycs::IncreaseSessionId() {
    if (auto* preferences = Preferences())
        preferences->SetInt(SessionIdKey, preferences->GetInt(SessionIdKey) + 1);
}

void MorvalithAnalitycs::SavePlayTime() {
    auto* preferences = Preferences();
    if (!preferences) return;
    const double now = UnscaledTime();
    // Adds only the time since the last save, and the mark then moves to now so that no stretch is
    // counted twice. With 100 stored, the mark at 20 and now at 35, the total becomes 115 and the
    // mark 35.
    preferences->SetFloat(
        PlayTimeKey, preferences->GetFloat(PlayTimeKey) + static_cast<float>(now - lastInGameSavedGameTime));
    lastInGameSavedGameTime = now;
}

MorvalithEvent MorvalithAnalitycs::Build(const std::string& name,
                                         const std::optional<JsonObject>& properties) {
    const float stored = Preferences() ? Preferences()->GetFloat(PlayTimeKey) : 0;
    // Worked out before SavePlayTime, which moves the mark; afterwards the difference would be
    // about zero and the old total would miss the latest stretch.
    const float played = static_cast<float>(UnscaledTime() - lastInGameSavedGameTime) + stored;
    SavePlayTime();
    MorvalithEvent event;
    event.euid = NewGuid();
    event.uuid = cachedUuid;
    if (collectPersonalData) {
        event.device_id = platform::DeviceInfo::UniqueIdentifier();
        event.device_name = platform::DeviceInfo::Name();
    }
    event.user_id = Stored(UserIdKey);
    event.session_id = SessionGuid();
    event.session_counter = Preferences() ? Preferences()->GetInt(SessionIdKey) : 0;
    // Rounds to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
    event.playing_time_in_game = std::nearbyint(played * 100.0f) / 100.0f;
    event.event_name = name;
    event.event_time = UnixNow();
    event.bundle_id = BW_APPLICATION_ID;
    event.os = platform::DeviceInfo::OperatingSystem();
    event.os_version = std::to_string(AnalyticsManager::GetAndroidSdkVersion());
    const UserPrivacy& privacy = KorvenitLocator::UserPrivacyData();
    event.country = engine::TextCase::ToUpper(privacy.country(), engine::Culture::Invariant());
    event.language = platform::DeviceInfo::SystemLanguage();
    event.has_consent = privacy.canShowPersonalizedAds();
    event.att_status = attStatus;
    event.lib_version = LibVersion;
    const std::string startVersion = Stored(StartVersionKey);
    event.start_version = startVersion.empty() ? BW_APPLICATION_VERSION : startVersion;
    event.version = BW_APPLICATION_VERSION;
    event.device_model = platform::DeviceInfo::Model();
    JsonObject user;
    for (const auto& tuple : userProperties) user.Set(tuple.key, tuple.GetValue());
    // Both property sets travel as JSON text inside a string field, not as nested objects; an
    // event without properties carries "{}".
    event.user_properties = Json::Serialize(JsonValue(std::move(user)));
    event.event_properties = properties ? Json::Serialize(JsonValue(*properties)) : "{}";
    return event;
}

void MorvalithAnalitycs::SendEvent(const std::string& name) {
    if (!isInited) return;
    AddEvent(Build(name, std::nullopt));
}

void MorvalithAnalitycs::SendEvent(const std::string& name, const JsonObject& properties) {
    if (!isInited) return;
    AddEvent(Build(name, properties));
}

void MorvalithAnalitycs::AddEvent(MorvalithEvent event) {
    engine::Log::Info("Morvalith event: " + event.event_name, Context);
    toSendQueue.Add(std::move(event));
    Flush();
}

void MorvalithAnalitycs::OnPause() {
    if (!isInited) return;
    // Flush puts the queue and user properties into the preferences and SavePlayTime adds the play
    // time, so both must come before the preferences themselves are saved.
    Flush();
    SavePlayTime();
    if (auto* preferences = Preferences()) {
        if (auto status = preferences->Save(); !status.Ok()) Error(status.message);
    }
}

void MorvalithAnalitycs::Flush() {
    auto* preferences = Preferences();
    if (!preferences) return;
    if (!preferences->HasKey(FirstInstallTimeKey)) {
        // Asked again at each Flush until the plugin gives a positive time; after that the stored
        // value stays.
        if (const int64_t time = KorvenitLocator::getPlugin().GetReferrerInstallTime(); time > 0) {
            preferences->SetString(FirstInstallTimeKey, std::to_string(time));
            Info("set first install time from referrer lib: " + std::to_string(time));
        }
    }
    // Until this holds, records stay in the queue with status 0. The advertising id is required
    // only when personal data may be collected.
    const bool ready = !preferences->GetString(InstallTimeKey).empty() && !cachedUuid.empty() &&
                       (!collectPersonalData || cachedAdvId.has_value());
    if (ready) {
        std::vector<std::string> pending;
        for (auto& event : toSendQueue.Events()) {
            if (event.status != 0) continue;
            // Status 1 marks a record as being sent, so a Flush that runs before the reply does
            // not post it twice.
            event.status = 1;
            // Written again here because a record built before CacheIds ran holds an empty uuid.
            event.uuid = cachedUuid;
            event.gaid = collectPersonalData ? cachedAdvId.value_or("") : "";
            event.idfa = "";
            event.referrer = KorvenitLocator::getPlugin().GetReferrer().value_or("");
            pending.push_back(event.euid);
        }
        // Requests start after the loop over the queue, so nothing they do to the queue can
        // disturb that iteration.
        for (const auto& euid : pending) SendEventToServer(euid, true);
    }
    // Runs whether or not anything could be sent, so waiting records are in the preferences too.
    Save();
}

void MorvalithAnalitycs::SendEventToServer(const std::string& euid, bool trusted) {
    // Looked up by euid at each step instead of keeping a pointer across the request, since the
    // queue can change before the reply arrives.
    MorvalithEvent* event = toSendQueue.Find(euid);
    if (!event) return;
    const std::string referrerTime = Stored(FirstInstallTimeKey);
    const std::string installTime = Stored(InstallTimeKey);
    event->install_time = referrerTime.empty() ? installTime : referrerTime;
    event->first_launch_time = installTime;
    event->event_upload_time = UnixNow();
    // Keeps the event time from lying after the upload time when the clock was set back: an event
    // at 1000 uploaded at 900 is sent with 900.
    event->event_time = std::min(event->event_time, event->event_upload_time);
    const std::string text = event->ToJson();
    Info("Flush " + Masked(*event));
    // The hash uses the same upload time as the text, so that field must be set before both are
    // made.
    engine::HttpRequest::FormFields form{{"event", text}, {"hash", Hash(event->event_upload_time, euid)}};
    WWWLoader::Load(
        ServerUrlSetting(), RequestTimeout,
        [this, owner = std::weak_ptr<const bool>(alive), euid, trusted](const WWWLoaderResult& reply) {
            if (owner.expired()) return;
            if (reply.Status == WWWLoaderResultStatus::Success) {
                toSendQueue.Remove(euid);
                Save();
                return;
            }
            // The flag is true on the first attempt only. The retry starts at once and passes
            // through this method again, which renews the upload time and the hash.
            if (trusted) {
                SendEventToServer(euid, false);
                return;
            }
            MorvalithEvent* failed = toSendQueue.Find(euid);
            if (!failed) return;
            Error("Unable to send " + failed->event_name + " / " + euid + ", cache it: " + reply.Result);
            // Back to waiting: nothing resends the record by itself, the next Flush picks it up.
            failed->status = 0;
        },
        std::move(form));
}

void MorvalithAnalitycs::Save() {
    auto* preferences = Preferences();
    if (!preferences) return;
    nlohmann::ordered_json tuples = nlohmann::ordered_json::array();
    // Stores each field together with type, under the names that Init reads back; a renamed field
    // would come back as its default.
    for (const auto& t : userProperties) {
        tuples.push_back({{"key", t.key},
                          {"stringValue", t.stringValue},
                          {"longValue", t.longValue},
                          {"doubleValue", t.doubleValue},
                          {"boolValue", t.boolValue},
                          {"type", t.type}});
    }
    preferences->SetString(UserPropertiesKey, nlohmann::ordered_json{{"UserProperties", tuples}}.dump());
    preferences->SetString(EventsKey, toSendQueue.ToJson());
}

// Takes the pending pairs and leaves null behind, so they go into one event only. If the game set
// network = "a" and level = "x" and the call gives network = "b", the event carries network = "b"
// and level = "x".
JsonObject MorvalithAnalitycs::TakeImpressionData(const JsonObject& own) {
    // Each event gets pairs of its own, copied from the dictionary the game handed over (which another
    // wrapper may still share) and then left alone: a key the game set already is overwritten by the
    // call's value, so one clash never fails this event nor the next ones.
    const analytics::ImpressionParameters given = std::exchange(Impression(), nullptr);
    JsonObject pairs = given ? *given : JsonObject();
    for (const auto& [key, value] : own) pairs.Set(key, value);
    return pairs;
}

void MorvalithAnalitycs::TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                                      const std::string& title, const std::string&) {
    // Written as a negated comparison so that NaN is refused along with negative amounts. The
    // return comes before TakeImpressionData, so pending pairs stay for the next event.
    if (!isInited || !(revenue >= 0)) return;
    MorvalithEvent event =
        Build(title, TakeImpressionData({{"network", item}, {"revenue", revenue}, {"currency", currency}}));
    event.revenue = revenue;
    AddEvent(std::move(event));
}

void MorvalithAnalitycs::TrackPurchase(const std::string& productId, const std::string& currencyCode,
                                       double unitPrice, const std::string& receipt, const std::string&) {
    if (!isInited) return;
    std::string token;
    const JsonValue parsed = Json::Deserialize(receipt, "the receipt of " + productId);
    const auto* object = parsed.As<JsonObject>();
    const JsonValue* found = object ? object->Find("purchaseToken") : nullptr;
    if (const auto* text = found ? found->As<std::string>() : nullptr) {
        token = *text;
    } else {
        Error("Wrong receipt: " + receipt);
        // A receipt without a text "purchaseToken" does not stop the event: the whole receipt is
        // sent as the validation data.
        token = receipt;
    }
    // Widening the single-precision share keeps its rounding, so a price of 10 gives about
    // 8.5000002, not exactly 8.5.
    const double reduced = unitPrice * static_cast<double>(StoreShare);
    const double usd = CurrencyConverter::ConvertToUSD(currencyCode, reduced);
    MorvalithEvent event = Build("af_purchase", TakeImpressionData({{"product_id", productId},
                                                                    {"validation_data", token},
                                                                    {"currency", currencyCode},
                                                                    {"revenue_original", reduced},
                                                                    {"revenue_usd", usd}}));
    // The record's revenue is in dollars; the amount in the original currency is only among the
    // event properties.
    event.revenue = usd;
    event.validation_data = token;
    event.product_id = productId;
    AddEvent(std::move(event));
    Info("Purchase: " + productId + ", price is $" + analytics::TextOf(usd) + " / " + currencyCode +
         analytics::TextOf(reduced));
}

void MorvalithAnalitycs::TrackPurchase(const platform::Product& product) {
    if (!isInited) return;
    try {
        // The receipt is read inside the try, so one that cannot be split into its parts costs a
        // log line and this event, and no standard exception reaches the caller.
        const auto parts = analytics::ReadReceipt(product);
        TrackPurchase(product.definitionId, product.isoCurrencyCode, product.localizedPrice, parts.json,
                      parts.signature);
    } catch (const std::exception& error) {
        Error(std::string("purchase not tracked: ") + error.what());
    }
}

void MorvalithAnalitycs::SetImpressionEventDataParam(const std::string& key, const JsonValue& value) {
    if (!Impression()) Impression() = std::make_shared<JsonObject>();
    // Writes into the current dictionary. If that came from SetImpressionEventData, whoever else
    // holds the same pointer sees the new pair too.
    Impression()->Set(key, value);
}

void MorvalithAnalitycs::SetImpressionEventData(analytics::ImpressionParameters parameters) {
    // Replaces whatever was pending, including pairs set one by one; a null pointer discards them.
    Impression() = std::move(parameters);
}

}  // namespace bw
