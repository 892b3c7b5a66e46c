#pragma once

#include <string>

namespace bw::engine {

// What kind of failure a file or database operation met. The save storage treats the kinds differently:
// a full medium is reported to the player, a failing device is worked around, anything else is logged.
enum class IoErrorKind { None, DiskFull, DeviceFailure, Other };

// The outcome of one file operation: success, or the kind of failure with its system error number and a
// message naming the operation and the path.
struct IoStatus {
    IoErrorKind kind = IoErrorKind::None;
    int errorNumber = 0;
    std::string message;

    bool Ok() const { return kind == IoErrorKind::None; }
    explicit operator bool() const { return Ok(); }

    static IoStatus Success() { return {}; }
    // Classifies a system error number (errno): ENOSPC, EDQUOT and EFBIG (the medium or the process's file
    // size limit cannot hold more) are a full disk, EIO a device failure, anything else other.
    static IoStatus FromErrno(int errorNumber, std::string what);
    static IoErrorKind KindOfErrno(int errorNumber);
};

const char* ToString(IoErrorKind kind);

}  // namespace bw::engine
