#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/text/TimeSpan.h"
#include "platform/FirebaseAnalytics.h"

namespace bw::platform {

// The remote configuration: a JSON object of keys served over HTTP ({"key": "text", ...}; a value that
// is not text is kept as its JSON text, null as the empty text). A fetch brings the server's document
// into the fetched values; activation makes them the active ones, which Keys and GetString read; defaults
// stand in for keys that no activation brought. Everything resumes on the main thread.
//
// The HTTP client must outlive the service. Destroying the service ends its fetches under way with a
// cancellation, so none of them touches it afterwards.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    static constexpr double DefaultFetchTimeoutSeconds = 5;

    // `url` is the address of the document; `time` gives the real time that the cache expiration counts.
    RemoteConfigService(engine::HttpClient& http, const engine::Time& time, std::string url,
                        double fetchTimeoutSeconds = DefaultFetchTimeoutSeconds);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    void SetDefaults(Values values) { defaults = std::move(values); }

    // Asks the server for the document unless the last one fetched is younger than `cacheExpiration`
    // (zero: always asks the server). Throws RemoteConfigFetchError when no document came, and
    // OperationCanceled when `token` or the service ended first; the fetched values are then unchanged.
    engine::Task<void> FetchAsync(engine::TimeSpan cacheExpiration, engine::CancellationToken token = {});
    // Makes the fetched values the active ones. True when it did; false when nothing new was fetched
    // since the last activation.
    engine::Task<bool> ActivateAsync();

    // Every key that has an active or a default value, in ordinal order.
    std::vector<std::string> Keys() const;
    // The key's active value, else its default, else the empty text.
    std::string GetString(std::string_view key) const;

    // The SDK's own first fetch-and-activate of the run; its end, success or failure, is reported to
    // `sdk`, which must outlive the service.
    void StartFirstFetch(FirebaseAnalytics& sdk);

    // The values of a successful reply of `url`: a JSON object of keys, sent as JSON, within the bounds of
    // a reply; anything else throws RemoteConfigFetchError, so that nothing of it is applied.
    static Values ReadReply(const std::string& url, const engine::HttpResponse& response);

private:
    engine::Task<void> RunFirstFetch(FirebaseAnalytics& sdk);
    bool IsCacheFresh(engine::TimeSpan cacheExpiration) const;
    static Values ParseDocument(const std::string& body);
    // Whether a reply's Content-Type names JSON.
    static bool IsJsonContentType(std::string_view contentType);

    engine::HttpClient& http;
    const engine::Time& time;
    std::string url;
    double fetchTimeoutSeconds;
    Values defaults;
    Values fetched;
    Values active;
    bool fetchedIsActive = true;  // nothing fetched yet, so nothing to activate
    std::optional<double> lastFetchTime;
    engine::CancellationSource alive;
};

}  // namespace bw::platform
