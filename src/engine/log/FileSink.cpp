/*
 * Appends formatted entries to a file; when it could not be opened, entries are dropped silently.
 */
#include "engine/log/FileSink.h"

#include "engine/log/LogFormat.h"

namespace bw::engine {

FileSink::FileSink(const std::filesystem::path& file) : out(file, std::ios::app) {}

void FileSink::Write(const LogEntry& entry) {
    if (!out.is_open()) return;
    out << FormatLogFileLine(entry) << std::endl;
}

}  // namespace bw::engine
