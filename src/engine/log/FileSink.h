#pragma once

#include <filesystem>
#include <fstream>

#include "engine/log/ILogSink.h"

namespace bw::engine {

// Appends every entry, debug lines too, to a log file (in the persistent data folder), each with its UTC
// time, flushed line by line so that a crash keeps what came before it.
class FileSink final : public ILogSink {
public:
    explicit FileSink(const std::filesystem::path& file);
    void Write(const LogEntry& entry) override;
    bool IsOpen() const { return out.is_open(); }

private:
    std::ofstream out;
};

}  // namespace bw::engine
