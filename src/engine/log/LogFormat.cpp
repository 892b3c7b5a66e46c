/*
 * Formats entries as text: a plain line for the console, and the same line behind a UTC timestamp
 * for the file.
 */
#include "engine/log/LogFormat.h"

#include <cstdio>
#include <ctime>

namespace bw::engine {

std::string FormatLogLine(const LogEntry& entry) {
    std::string line = "[";
    line += ToString(entry.level);
    line += "] ";
    if (!entry.context.empty()) {
        line += entry.context;
        line += ": ";
    }
    line += entry.message;
    if (!entry.exceptionType.empty()) {
        line += " (";
        line += entry.exceptionType;
        line += ")";
    }
    if (!entry.stack.empty()) {
        line += "\n";
        line += entry.stack;
        // A captured stack ends in a newline, and the sinks add their own, so one is dropped to
        // avoid a blank line.
        if (line.back() == '\n') line.pop_back();
    }
    return line;
}

std::string FormatUtcMilliseconds(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(time.time_since_epoch());
    // Whole seconds rounded down, so that a time before 1970 still has milliseconds in [0, 999].
    const auto seconds = floor<std::chrono::seconds>(sinceEpoch);
    // One millisecond before the epoch is -1 ms: the seconds round down to -1 and 999 ms remain,
    // giving 23:59:59.999.
    const auto millis = (sinceEpoch - seconds).count();
    const std::time_t whole = static_cast<std::time_t>(seconds.count());
    std::tm utc{};
    // The reentrant form fills a local struct, as several threads may format times.
    gmtime_r(&whole, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string FormatLogFileLine(const LogEntry& entry) {
    return FormatUtcMilliseconds(entry.time) + " " + FormatLogLine(entry);
}

}  // namespace bw::engine
