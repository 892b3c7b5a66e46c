#pragma once

#include <charconv>
#include <string>
#include <system_error>

namespace bw {

// A number in its shortest text that reads back to the same value ("1", "0.5", "-3"), as the sequences
// and multipliers show themselves in logs.
template <class T>
std::string NumberText(T value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return {};
    return std::string(buffer, end);
}

}  // namespace bw
