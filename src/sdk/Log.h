#pragma once

#include <string>

#include "engine/log/LogLevel.h"

namespace bw {

// One line of the on-screen console: a message with its stack trace and level, and how often it came.
struct Log {
    static constexpr size_t MaxMessageLength = 16382;

    int count = 0;
    std::string message;
    std::string stackTrace;
    engine::LogLevel type = engine::LogLevel::Information;

    // The message cut to MaxMessageLength characters when it is longer.
    std::string GetTruncatedMessage() const;
    bool Equals(const Log& other) const {
        return message == other.message && stackTrace == other.stackTrace && type == other.type;
    }
};

}  // namespace bw
