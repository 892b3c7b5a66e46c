#include "EventStore.h"

#include <fcntl.h>
#include <unistd.h>

namespace bw::services {

bool EventStore::Append(const nlohmann::ordered_json& record) {
    const std::string line = record.dump() + "\n";
    std::lock_guard lock(mutex);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // One write per line: O_APPEND keeps lines whole even with another writer on the file.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const bool flushed = ::fsync(fd) == 0;
    return (::close(fd) == 0) && written && flushed;
}

}  // namespace bw::services
