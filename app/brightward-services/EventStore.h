#pragma once

#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

namespace bw::services {

// Appends each accepted analytics post as one line of JSON to a file, flushed before the post is
// answered, so that what the client was told is stored is on disk.
class EventStore {
public:
    explicit EventStore(std::filesystem::path file) : file(std::move(file)) {}
    // False when the line could not be written.
    bool Append(const nlohmann::ordered_json& record);
    const std::filesystem::path& File() const { return file; }

private:
    std::mutex mutex;
    std::filesystem::path file;
};

}  // namespace bw::services
