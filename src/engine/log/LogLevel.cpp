/*
 * Maps log levels to the short names that appear in log lines.
 */
#include "engine/log/LogLevel.h"

namespace bw::engine {

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Information:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Assertion:
            return "assert";
        case LogLevel::Exception:
            return "exception";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn about
    // an unnamed level.
    return "unknown";
}

}  // namespace bw::engine
