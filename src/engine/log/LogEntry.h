#pragma once

#include <chrono>
#include <string>

#include "engine/log/LogLevel.h"

namespace bw::engine {

// One line of the log. `context` names the object that wrote it (empty when none was given);
// exceptions also carry their type and the stack where they were caught. `time` is when it was
// written (set by the log when the writer left it empty).
struct LogEntry {
    LogLevel level = LogLevel::Information;
    std::string message;
    std::string context;
    std::string exceptionType;
    std::string stack;
    std::chrono::system_clock::time_point time{};
};

}  // namespace bw::engine
