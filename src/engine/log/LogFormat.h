#pragma once

#include <chrono>
#include <string>

#include "engine/log/LogEntry.h"

namespace bw::engine {

// "[level] context: message", then the exception's type and stack on their own lines.
std::string FormatLogLine(const LogEntry& entry);
// A line of the log file: the entry's UTC time to the millisecond ("2026-12-30T17:55:38.065Z"), a blank
// and the line above, so that a tester can tell when each thing happened and how long it took.
std::string FormatLogFileLine(const LogEntry& entry);
std::string FormatUtcMilliseconds(std::chrono::system_clock::time_point time);

}  // namespace bw::engine
