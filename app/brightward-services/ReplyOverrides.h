#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace bw::services {

// What a test switched for one endpoint: a delay before the reply, and any of status, body and content
// type in place of the endpoint's own.
struct ReplyOverride {
    double delaySeconds = 0;
    std::optional<int> status;
    std::optional<std::string> body;
    std::optional<std::string> contentType;
};

// The switched replies, by request path. Shared by every request thread of the server.
class ReplyOverrides {
public:
    void Set(const std::string& path, ReplyOverride reply);
    std::optional<ReplyOverride> Find(const std::string& path) const;
    // Forgets every switched reply and ends the delays under way.
    void Clear();
    // Ends the delays under way, for good: the server is stopping.
    void Shutdown();
    // The longest delay a reply waits; a longer one is cut to it.
    static constexpr double maxDelaySeconds = 3600;

    // Waits out a delay, at most maxDelaySeconds; returns early when the overrides are cleared or shut down.
    void Wait(double seconds) const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, ReplyOverride> replies;
    unsigned generation = 0;
    bool shutdown = false;
};

}  // namespace bw::services
