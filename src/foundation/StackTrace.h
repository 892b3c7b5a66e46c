#pragma once

#include <string>

namespace bw {

// The calls that led here, one frame a line, innermost first (without this function).
std::string StackTrace();

}  // namespace bw
