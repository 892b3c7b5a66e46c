#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IoStatus.h"

namespace bw::engine {

// The file operations the save storage is built on. Every operation reports its outcome; none fails
// silently and none throws. Writes are flushed to the device (fsync) before they count as done, and the
// renames that publish them are flushed with their folder, so a crash leaves either the old file or the
// new one, never a torn one.
class FileSystem {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // Whether a rename flushes its folder at once, or leaves that to one SyncFolder after a batch of them.
    enum class FolderFlush { Now, Later };

    // Creates the folder and its missing parents; an existing folder is a success.
    static IoStatus CreateFolder(const std::filesystem::path& folder);

    // The regular files directly in the folder (not in sub-folders), by file name in byte order, so that
    // two listings of the same folder agree.
    static IoStatus ListFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files);

    static IoStatus LastWriteTime(const std::filesystem::path& file, TimePoint& time);
    static bool Exists(const std::filesystem::path& file);

    // The whole content of a regular file of at most maxBytes; a larger or a special file (a folder, a pipe,
    // a device) is refused before anything is read.
    static IoStatus ReadAll(const std::filesystem::path& file, std::string& content,
                            std::size_t maxBytes = static_cast<std::size_t>(-1));

    // Creates the file, or empties an existing one, and writes the bytes to the device.
    static IoStatus WriteNew(const std::filesystem::path& file, std::string_view bytes);

    // Publishes a finished buffer file: the current target becomes the backup (an existing backup is
    // overwritten) and the buffer becomes the target. The target is present and complete at every moment.
    static IoStatus Replace(const std::filesystem::path& target, const std::filesystem::path& buffer,
                            const std::filesystem::path& backup, FolderFlush flush = FolderFlush::Now);

    // Renames a file, replacing what is at the destination.
    static IoStatus Move(const std::filesystem::path& from, const std::filesystem::path& to,
                         FolderFlush flush = FolderFlush::Now);

    // Makes the renames in a folder durable.
    static IoStatus SyncFolder(const std::filesystem::path& folder);

    // Deletes a file; a file that is not there is a success.
    static IoStatus Delete(const std::filesystem::path& file);
};

}  // namespace bw::engine
