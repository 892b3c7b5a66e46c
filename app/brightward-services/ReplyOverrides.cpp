/*
 * Stores the switched replies and lets request threads sleep out their delays on a condition
 * variable, so that a reset or a stop can wake them early.
 */
#include "ReplyOverrides.h"

#include <algorithm>
#include <chrono>

namespace bw::services {

void ReplyOverrides::Set(const std::string& path, ReplyOverride reply) {
    std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
}

std::optional<ReplyOverride> ReplyOverrides::Find(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto it = replies.find(path);
    if (it == replies.end()) return std::nullopt;
    // A copy, so the caller can use it after a concurrent Set or Clear.
    return it->second;
}

void ReplyOverrides::Clear() {
    {
        std::lock_guard lock(mutex);
        replies.clear();
        // Each waiter compares this with the number it started with: one that began at 4 leaves
        // when it becomes 5, while later waits start from 5.
        ++generation;
    }
    changed.notify_all();
}

void ReplyOverrides::Shutdown() {
    {
        std::lock_guard lock(mutex);
        shutdown = true;
    }
    changed.notify_all();
}

void ReplyOverrides::Wait(double seconds) const {
    // Written as a negation so that NaN returns here too.
    if (!(seconds > 0)) return;
    // A wait past the clock's range would end at once instead of never.
    seconds = std::min(seconds, maxDelaySeconds);
    std::unique_lock lock(mutex);
    const unsigned started = generation;
    changed.wait_for(lock, std::chrono::duration<double>(seconds),
                     [&] { return shutdown || generation != started; });
}

}  // namespace bw::services
