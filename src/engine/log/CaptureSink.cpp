/*
 * Collects log entries in a vector whose accesses share one mutex, so entries can be read while
 * other threads log.
 */
#include "engine/log/CaptureSink.h"

#include <algorithm>

namespace bw::engine {

void CaptureSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex);
    entries.push_back(entry);
}

std::vector<LogEntry> CaptureSink::Entries() const {
    std::lock_guard lock(mutex);
    return entries;
}

size_t CaptureSink::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
        // The default empty text is found in every message, which leaves the level as the only
        // condition.
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

}  // namespace bw::engine
