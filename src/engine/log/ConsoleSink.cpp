/*
 * Prints formatted entries to a C stream and wraps those above information in a terminal colour.
 */
#include "engine/log/ConsoleSink.h"

#include <unistd.h>

#include "engine/log/LogFormat.h"

namespace bw::engine {
namespace {

// Yellow for warnings, red for the levels above them.
const char* Colour(LogLevel level) {
    switch (level) {
        case LogLevel::Information:
            return "";
        case LogLevel::Warning:
            return "\033[33m";
        default:
            return "\033[31m";
    }
}

}  // namespace

// Decided once, so that output redirected to a file or pipe carries no escape codes.
ConsoleSink::ConsoleSink(std::FILE* stream) : stream(stream), colours(isatty(fileno(stream)) != 0) {}

void ConsoleSink::Write(const LogEntry& entry) {
    // Relies on the order of the enum.
    if (entry.level < LogLevel::Information) return;
    const std::string line = FormatLogLine(entry);
    if (colours && entry.level != LogLevel::Information) {
        std::fprintf(stream, "%s%s\033[0m\n", Colour(entry.level), line.c_str());
    } else {
        std::fprintf(stream, "%s\n", line.c_str());
    }
}

}  // namespace bw::engine
