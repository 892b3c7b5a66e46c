/*
 * Translates a log type into the engine's level and writes a single entry with the given message
 * and context.
 */
#include "framework/logging/LogTypeWriter.h"

#include "engine/log/Log.h"

namespace bw {

void WriteLog(LogType type, std::string context, std::string text) {
    // The switch has no default, so a code outside the enum keeps this starting level.
    engine::LogLevel level = engine::LogLevel::Error;
    switch (type) {
        case LogType::Error:
            level = engine::LogLevel::Error;
            break;
        case LogType::Assert:
            level = engine::LogLevel::Assertion;
            break;
        case LogType::Warning:
            level = engine::LogLevel::Warning;
            break;
        case LogType::Log:
            level = engine::LogLevel::Information;
            break;
        case LogType::Exception:
            level = engine::LogLevel::Exception;
            break;
    }
    engine::LogEntry entry;
    entry.level = level;
    entry.message = std::move(text);
    entry.context = std::move(context);
    // The entry is moved, so its strings must not be read afterwards.
    engine::Log::Write(std::move(entry));
}

}  // namespace bw
