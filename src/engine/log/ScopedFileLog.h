#pragma once

#include <filesystem>
#include <memory>

#include "engine/log/FileSink.h"
#include "engine/log/Log.h"

namespace bw::engine {

// Writes the log to a file for the lifetime of the object. Owned before everything that logs while it
// ends, it keeps the last lines of a run too.
class ScopedFileLog {
public:
    explicit ScopedFileLog(const std::filesystem::path& file) : sink(std::make_shared<FileSink>(file)) {
        if (sink->IsOpen()) Log::AddSink(sink);
    }
    ~ScopedFileLog() {
        if (sink->IsOpen()) Log::RemoveSink(sink);
    }
    ScopedFileLog(const ScopedFileLog&) = delete;
    ScopedFileLog& operator=(const ScopedFileLog&) = delete;

private:
    std::shared_ptr<FileSink> sink;
};

}  // namespace bw::engine
