#include "engine/log/LogFormat.h"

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
        if (line.back() == '\n') line.pop_back();
    }
    return line;
}

}  // namespace bw::engine
