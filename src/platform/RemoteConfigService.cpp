/*
 * Fetches a JSON document over HTTP and serves its keys as texts, with defaults behind them. A
 * reply passes through ReadReply into `fetched`, and only ActivateAsync copies it to `active`, so
 * readers see no change until then. `fetchedIsActive` links the two steps, and `lastFetchTime`
 * lets a later fetch be skipped. StartFirstFetch runs both steps once and reports the outcome.
 */
#include "platform/RemoteConfigService.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/io/InputLimitError.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "engine/tasks/OperationCanceled.h"
#include "platform/RemoteConfigFetchError.h"

namespace bw::platform {

namespace {
constexpr std::string_view Context = "RemoteConfigService";
}

RemoteConfigService::RemoteConfigService(engine::HttpClient& http, const engine::Time& time, std::string url,
                                         double fetchTimeoutSeconds)
    : http(http), time(time), url(std::move(url)), fetchTimeoutSeconds(fetchTimeoutSeconds) {}

RemoteConfigService::~RemoteConfigService() {
    alive.Cancel();
}

engine::Task<void> RemoteConfigService::FetchAsync(engine::TimeSpan cacheExpiration,
                                                   engine::CancellationToken token) {
    // Comes before the cache test, so a cancelled caller gets the cancellation even when the cache
    // is fresh.
    token.ThrowIfCancellationRequested();
    if (IsCacheFresh(cacheExpiration)) co_return;

    // Both the caller and the service's own end stop the request; after either, nothing below runs.
    const auto stop = engine::CancellationSource::Linked({token, alive.Token()});
    const engine::HttpResponse response =
        co_await http.SendAsync(engine::HttpRequest::Get(url, fetchTimeoutSeconds), stop.Token());
    // A throw here or in ReadReply leaves the values, the flag and the time as they were, so a
    // failed fetch does not count as fresh and the next call asks the server again.
    if (!response.IsSuccess()) {
        throw RemoteConfigFetchError(
            "remote configuration fetch failed: " + std::string(ToString(response.result)) +
            (response.error.empty() ? "" : " (" + response.error + ")"));
    }
    fetched = ReadReply(url, response);
    // Cleared even when the new document equals the active one, so the next activation still
    // returns true.
    fetchedIsActive = false;
    lastFetchTime = time.RealtimeSinceStartup();
}

engine::Task<bool> RemoteConfigService::ActivateAsync() {
    if (fetchedIsActive) co_return false;
    // Replaces the whole map rather than merging: a key missing from the new document falls back
    // to its default, even if an earlier document had it.
    active = fetched;
    fetchedIsActive = true;
    co_return true;
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::vector<std::string> keys;
    // An upper bound, as a key found in both maps is counted twice.
    keys.reserve(active.size() + defaults.size());
    auto a = active.begin();
    auto d = defaults.begin();
    // Both maps are sorted: merge them, each key once.
    while (a != active.end() || d != defaults.end()) {
        // The end tests come first, so no end iterator is dereferenced. Active {a, c} with
        // defaults {b, c} gives a, then b, and then c once, because equal keys advance both sides.
        if (d == defaults.end() || (a != active.end() && a->first < d->first)) {
            keys.push_back((a++)->first);
        } else if (a == active.end() || d->first < a->first) {
            keys.push_back((d++)->first);
        } else {
            keys.push_back(a->first);
            ++a;
            ++d;
        }
    }
    return keys;
}

// An active value wins even when it is empty, as a JSON null becomes. The caller cannot tell an
// empty value from an unknown key.
std::string RemoteConfigService::GetString(std::string_view key) const {
    if (auto it = active.find(key); it != active.end()) return it->second;
    if (auto it = defaults.find(key); it != defaults.end()) return it->second;
    return {};
}

void RemoteConfigService::StartFirstFetch(FirebaseAnalytics& sdk) {
    RunFirstFetch(sdk).Forget();
}

// `status` turns true only after both steps finish, so a failure in either is logged and reported
// as false. The cancellation handler stands first to keep a cancellation away from the report.
engine::Task<void> RemoteConfigService::RunFirstFetch(FirebaseAnalytics& sdk) {
    bool status = false;
    try {
        // A zero expiration is never fresh, so this goes to the server whatever was fetched
        // before.
        co_await FetchAsync(engine::TimeSpan::Zero(), alive.Token());
        co_await ActivateAsync();
        status = true;
    } catch (const engine::OperationCanceled&) {
        throw;  // the service ended: nothing is left to report to
    } catch (const std::exception& error) {
        engine::Log::Warning(error.what(), Context);
    }
    sdk.ReportRemoteConfigFetched(status);
}

// Not fresh before the first successful fetch. With a fetch at 100 s and an expiration of 60 s,
// 159 s is still fresh and 160 s is not.
bool RemoteConfigService::IsCacheFresh(engine::TimeSpan cacheExpiration) const {
    return lastFetchTime && cacheExpiration > engine::TimeSpan::Zero() &&
           time.RealtimeSinceStartup() - *lastFetchTime < cacheExpiration.TotalSeconds();
}

RemoteConfigService::Values RemoteConfigService::ReadReply(const std::string& url,
                                                           const engine::HttpResponse& response) {
    // A portal page or an error page of a proxy is no configuration, whatever it holds.
    if (!IsJsonContentType(response.contentType)) {
        throw RemoteConfigFetchError("remote configuration fetch failed: the reply of " + url +
                                     " has the content type '" + response.contentType.substr(0, 64) +
                                     "', not application/json");
    }
    // Exceeded limits are rethrown as RemoteConfigFetchError, so callers handle one type for every
    // unusable reply.
    try {
        // Before the parse and the dump of non-text values, both of which recurse.
        engine::InputLimits::RemoteReply().CheckJsonText(response.body, "the reply of " + url);
    } catch (const engine::InputLimitError& error) {
        throw RemoteConfigFetchError(std::string("remote configuration fetch failed: ") + error.what());
    }
    return ParseDocument(response.body);
}

bool RemoteConfigService::IsJsonContentType(std::string_view contentType) {
    // The media type, before any parameter ("application/json; charset=utf-8"), in any case.
    std::string_view type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
    while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) type.remove_prefix(1);
    // " Application/JSON ; charset=utf-8" has become "Application/JSON" by now and matches below;
    // "application/json-patch+json" fails on its length.
    constexpr std::string_view json = "application/json";
    if (type.size() != json.size()) return false;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (size_t i = 0; i < json.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(type[i])) != json[i]) return false;
    return true;
}

RemoteConfigService::Values RemoteConfigService::ParseDocument(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // handles together with arrays and bare values.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw RemoteConfigFetchError("remote configuration fetch failed: the reply is not a JSON object");
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        // Texts are taken as they are, since dump would put quotes around them. {"a": "x", "b": 5,
        // "c": null} gives "x", "5" and an empty text.
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_null()) {
            values.emplace(key, std::string());
        } else {
            values.emplace(key, value.dump());
        }
    }
    return values;
}

}  // namespace bw::platform
