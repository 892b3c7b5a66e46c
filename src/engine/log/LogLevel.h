#pragma once

#include <string_view>

namespace bw::engine {

// Ordered by weight: Debug lines (a routine pass of the game's work) go to the log file only.
enum class LogLevel { Debug, Information, Warning, Error, Assertion, Exception };

std::string_view ToString(LogLevel level);

}  // namespace bw::engine
