#pragma once

#include <map>
#include <mutex>
#include <string>

namespace bw::services {

// How many requests each service endpoint received since the start or the last reset, by request path,
// so that a test can tell whether the game asked once or twice. Shared by every request thread.
class RequestCounts {
public:
    void Add(const std::string& path) {
        std::lock_guard lock(mutex);
        ++counts[path];
    }
    int Of(const std::string& path) const {
        std::lock_guard lock(mutex);
        const auto found = counts.find(path);
        return found == counts.end() ? 0 : found->second;
    }
    void Clear() {
        std::lock_guard lock(mutex);
        counts.clear();
    }

private:
    mutable std::mutex mutex;
    std::map<std::string, int> counts;
};

}  // namespace bw::services
