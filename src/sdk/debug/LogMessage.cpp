/*
 * Converts engine log entries into console lines: the level picks the type, and the type alone
 * decides the marker colour and whether the line counts as an error.
 */
#include "sdk/debug/LogMessage.h"

namespace bw {

LogMessage LogMessage::From(const engine::LogEntry& entry) {
    // Context "Shop", exception type "IoError" and message "disk full" give "Shop: IoError: disk
    // full"; an empty context or type is dropped together with its colon.
    std::string text =
        entry.exceptionType.empty() ? entry.message : entry.exceptionType + ": " + entry.message;
    if (!entry.context.empty()) text = entry.context + ": " + text;
    return {std::move(text), entry.stack, ToLogType(entry.level)};
}

LogType ToLogType(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return LogType::Warning;
        case engine::LogLevel::Error:
            return LogType::Error;
        case engine::LogLevel::Assertion:
            return LogType::Assert;
        case engine::LogLevel::Exception:
            return LogType::Exception;
        case engine::LogLevel::Debug:
        case engine::LogLevel::Information:
            // Both levels leave the switch and become plain lines, as does a value outside the
            // enum.
            break;
    }
    return LogType::Log;
}

bool IsErrorType(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

engine::Color LogTypeColor(LogType type) {
    switch (type) {
        case LogType::Warning:
            return {1, 0.92156863f, 0.015686275f, 1};
        case LogType::Log:
            return {1, 1, 1, 1};
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            break;
    }
    return {1, 0, 0, 1};
}

}  // namespace bw
