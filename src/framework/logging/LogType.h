#pragma once

namespace bw {

// The engine's log types by code, as batch logs and DebugLog take them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace bw
