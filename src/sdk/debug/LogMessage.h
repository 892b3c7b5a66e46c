#pragma once

#include <string>

#include "engine/log/LogEntry.h"
#include "engine/render/Color.h"

namespace bw {

// The kinds of console lines, numbered as the maker's tools number them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// One line of the debug panel's console.
struct LogMessage {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;

    // The engine's line: "context: message" (the exception's type before the message), and its stack.
    static LogMessage From(const engine::LogEntry& entry);
    bool operator==(const LogMessage&) const = default;
};

LogType ToLogType(engine::LogLevel level);
// Errors, failed asserts and exceptions: the lines that raise the panel's notification.
bool IsErrorType(LogType type);
// The colour of a line's type marker: yellow for warnings, white for plain lines, red for the rest.
engine::Color LogTypeColor(LogType type);

}  // namespace bw
