/*
 * Sorts errno values into failure kinds and builds the status that carries the kind, the number
 * and a message ending in the system's own text.
 */
#include "engine/io/IoStatus.h"

#include <cerrno>
#include <cstring>

namespace bw::engine {

IoErrorKind IoStatus::KindOfErrno(int errorNumber) {
    switch (errorNumber) {
        case 0:
            return IoErrorKind::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return IoErrorKind::DiskFull;
        case EIO:
            return IoErrorKind::DeviceFailure;
        default:
            return IoErrorKind::Other;
    }
}

IoStatus IoStatus::FromErrno(int errorNumber, std::string what) {
    IoStatus status;
    status.kind = KindOfErrno(errorNumber);
    // Kind None would make Ok() true, so a failure reported with errno 0 would pass for a success.
    if (status.kind == IoErrorKind::None) status.kind = IoErrorKind::Other;  // a failure without errno
    status.errorNumber = errorNumber;
    status.message = std::move(what) + ": " + std::strerror(errorNumber);
    return status;
}

const char* ToString(IoErrorKind kind) {
    switch (kind) {
        case IoErrorKind::None:
            return "None";
        case IoErrorKind::DiskFull:
            return "DiskFull";
        case IoErrorKind::DeviceFailure:
            return "DeviceFailure";
        case IoErrorKind::Other:
            return "Other";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // about a kind left out above.
    return "Other";
}

}  // namespace bw::engine
