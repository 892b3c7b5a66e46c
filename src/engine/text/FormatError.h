#pragma once

#include <stdexcept>
#include <string>

namespace bw::engine {

// A malformed composite format, an unknown format specifier or a placeholder without an argument.
// Callers that show authored texts catch it and fall back (for example to the unfilled text).
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace bw::engine
