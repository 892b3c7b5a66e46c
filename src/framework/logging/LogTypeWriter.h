#pragma once

#include <string>

#include "framework/logging/LogType.h"

namespace bw {

// Writes one entry to the engine log at the level of `type` (an unknown code is written as an error).
// The text is written as it is, never read as a format.
void WriteLog(LogType type, std::string context, std::string text);

}  // namespace bw
