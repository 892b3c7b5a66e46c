#pragma once

#include <string>

#include "engine/log/LogEntry.h"

namespace bw::engine {

// "[level] context: message", then the exception's type and stack on their own lines.
std::string FormatLogLine(const LogEntry& entry);

}  // namespace bw::engine
