/*
 * Collects text in one string and passes it to WriteLog once the batch ends, with the level raised
 * by As along the way.
 */
#include "framework/logging/BatchLog.h"

#include "framework/logging/LogTypeWriter.h"

namespace bw {

BatchLog::~BatchLog() {
    if (!disposed) Dispose();
}

BatchLog& BatchLog::Log(std::string_view message) {
    log += message;
    log += ' ';
    return *this;
}

BatchLog& BatchLog::LogLine(std::string_view message) {
    log += message;
    log += '\n';
    return *this;
}

BatchLog& BatchLog::As(LogType requested, bool force) {
    // Compares priorities because the enum's numbers do not follow severity: Error is 0 and Log is
    // 3. A Warning (1) after an Error (3) changes nothing.
    if (force || LogPriority(requested) > LogPriority(type)) type = requested;
    return *this;
}

int BatchLog::LogPriority(LogType type) {
    switch (type) {
        case LogType::Exception:
            return 4;
        case LogType::Error:
            return 3;
        case LogType::Assert:
            return 2;
        case LogType::Warning:
            return 1;
        case LogType::Log:
            return 0;
    }
    return 5;
}

void BatchLog::Dispose() {
    // Set even for empty text, so the destructor does not dispose again.
    disposed = true;
    if (!log.empty()) WriteLog(type, context, log);
}

}  // namespace bw
