#pragma once

#include <string_view>

namespace bw::engine {

enum class LogLevel { Information, Warning, Error, Assertion, Exception };

std::string_view ToString(LogLevel level);

}  // namespace bw::engine
