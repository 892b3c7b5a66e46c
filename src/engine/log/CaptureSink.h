#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "engine/log/ILogSink.h"

namespace bw::engine {

// Keeps every entry in memory so that tests can check the exact texts the game logged.
class CaptureSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;

    std::vector<LogEntry> Entries() const;
    // How many entries of `level` contain `text`.
    size_t Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

}  // namespace bw::engine
