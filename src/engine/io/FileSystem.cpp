/*
 * Wraps POSIX calls and std::filesystem so that failures come back as an IoStatus naming the
 * action and the path. New content goes through WriteNew, which writes, flushes and closes; it is
 * then published by Replace or Move, which rename and flush the folder through SyncFolderOf. A
 * caller that passes FolderFlush::Later has to call SyncFolder after its last rename, or those
 * renames may not survive a power loss. Nothing is kept between calls; descriptors live only
 * inside the call that opened them.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace bw::engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    std::string quoted;
    quoted.reserve(path.native().size() + 2);
    quoted.append("'").append(path.native()).append("'");
    return quoted;
}

// Reads errno itself, so it has to be called right after the failing system call, before another
// call can overwrite errno.
IoStatus Failure(std::string what, const fs::path& path) {
    return IoStatus::FromErrno(errno, what + " " + Quoted(path));
}

IoStatus FromErrorCode(const std::error_code& error, const std::string& what, const fs::path& path) {
    return IoStatus::FromErrno(error.value(), what + " " + Quoted(path));
}

// Sole owner of a descriptor, closed on every return path. Copying is disabled because two owners
// would close the same number twice, and the second close could hit a file opened in between.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    bool Valid() const { return fd >= 0; }
    // Closes now, so that a failure of the close (a deferred write error) is seen.
    int Close() { return ::close(std::exchange(fd, -1)); }

private:
    // -1 when the open failed or after Close, so the destructor skips it.
    int fd;
};

// write may accept fewer bytes than offered, so the accepted part is dropped and the rest offered
// again: of 10 bytes with 4 accepted, 6 remain. An empty input succeeds without a call.
IoStatus WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return IoStatus::Success();
}

// A rename is only durable once the folder that holds the name is flushed.
IoStatus SyncFolderOf(const fs::path& file, FileSystem::FolderFlush flush) {
    if (flush == FileSystem::FolderFlush::Later) return IoStatus::Success();
    return FileSystem::SyncFolder(file.parent_path());
}

// Goes through WriteNew so that the copy is flushed before Replace renames it into place as the
// backup. The whole file is held in memory meanwhile.
IoStatus CopyFile(const fs::path& from, const fs::path& to) {
    std::string content;
    if (IoStatus status = FileSystem::ReadAll(from, content); !status) return status;
    return FileSystem::WriteNew(to, content);
}

}  // namespace

IoStatus FileSystem::CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return FromErrorCode(error, "cannot create folder", folder);
    return IoStatus::Success();
}

IoStatus FileSystem::ListFiles(const fs::path& folder, std::vector<fs::path>& files) {
    files.clear();
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return FromErrorCode(error, "cannot list folder", folder);
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) return FromErrorCode(error, "cannot list folder", folder);
        std::error_code statusError;
        // An entry whose type cannot be read is skipped rather than failing the listing. Symbolic
        // links are followed, so a link to a regular file is listed.
        if (it->is_regular_file(statusError)) files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops as if the
    // folder were finished; only this check tells the two apart.
    if (error) return FromErrorCode(error, "cannot list folder", folder);
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().native() < b.filename().native();
    });
    return IoStatus::Success();
}

IoStatus FileSystem::LastWriteTime(const fs::path& file, TimePoint& time) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return Failure("cannot read the time of", file);
    const auto since =
        std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    time = TimePoint(std::chrono::duration_cast<TimePoint::duration>(since));
    return IoStatus::Success();
}

// True for a folder as well. It is false whenever stat fails, not only when the name is absent.
bool FileSystem::Exists(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0;
}

IoStatus FileSystem::ReadAll(const fs::path& file, std::string& content, std::size_t maxBytes) {
    content.clear();
    // Non-blocking, so that opening a pipe does not wait for a writer; a regular file ignores the flag.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) return Failure("cannot open", file);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Failure("cannot read", file);
    if (!S_ISREG(info.st_mode))
        return {IoErrorKind::Other, 0, "cannot read " + Quoted(file) + ": it is not a regular file"};
    // Checked before the reserve below, so that an oversized file costs no memory.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        return {IoErrorKind::Other, 0,
                "cannot read " + Quoted(file) + ": its " + std::to_string(info.st_size) +
                    " bytes are more than the " + std::to_string(maxBytes) + " allowed"};
    }
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    // Reads until read returns 0 instead of trusting st_size, which is only a snapshot taken
    // before the loop.
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot read", file);
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (content.size() + static_cast<size_t>(n) > maxBytes)
            return {IoErrorKind::Other, 0,
                    "cannot read " + Quoted(file) + ": it grew past the bytes allowed"};
        content.append(chunk, static_cast<size_t>(n));
    }
    return IoStatus::Success();
}

// After a failure a partly written file can remain under this name; Replace unlinks its staged
// copy for that reason.
IoStatus FileSystem::WriteNew(const fs::path& file, std::string_view bytes) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) return Failure("cannot create", file);
    if (IoStatus status = WriteAll(fd.Get(), bytes, file); !status) return status;
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) return Failure("cannot flush", file);
    // Closed explicitly because the destructor would drop the result.
    if (fd.Close() != 0) return Failure("cannot close", file);
    return IoStatus::Success();
}

IoStatus FileSystem::SyncFolder(const fs::path& folder) {
    // The parent path of a bare name such as "slot.sav" is empty and stands for the current
    // folder.
    const fs::path opened = folder.empty() ? fs::path(".") : folder;
    FileDescriptor fd(::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return Failure("cannot open folder", opened);
    // Some file systems cannot flush a folder; their renames are as durable as they get.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != EROFS)
        return Failure("cannot flush folder", opened);
    return IoStatus::Success();
}

IoStatus FileSystem::Replace(const fs::path& target, const fs::path& buffer, const fs::path& backup,
                             FolderFlush flush) {
    // The backup is made beside the target and renamed into place, so the target never goes missing:
    // a crash leaves the old target (with the old or new backup) or the new target.
    fs::path staged = backup;
    // For "slot.bak" this gives "slot.bak.tmp". A leftover of that name is unlinked first, because
    // link fails when the new name exists.
    staged += ".tmp";
    ::unlink(staged.c_str());
    // The link gives the old content a second name without copying it, so it lives on as the
    // backup once the buffer takes the target's name. The target has to exist: without one, link
    // fails with ENOENT and Replace stops here, before the buffer is touched.
    if (::link(target.c_str(), staged.c_str()) != 0) {
        // File systems without hard links get a copy instead.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV) {
            return Failure("cannot back up", target);
        }
        if (IoStatus status = CopyFile(target, staged); !status) {
            ::unlink(staged.c_str());
            return status;
        }
    }
    if (::rename(staged.c_str(), backup.c_str()) != 0) {
        // The status is built before the unlink, which could overwrite errno.
        IoStatus status = Failure("cannot back up to", backup);
        ::unlink(staged.c_str());
        return status;
    }
    // When this rename fails, the target is unchanged, the buffer is still there and the backup
    // already holds the target's current content.
    if (::rename(buffer.c_str(), target.c_str()) != 0) return Failure("cannot replace", target);
    return SyncFolderOf(target, flush);
}

IoStatus FileSystem::Move(const fs::path& from, const fs::path& to, FolderFlush flush) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Failure("cannot move " + Quoted(from) + " to", to);
    return SyncFolderOf(to, flush);
}

IoStatus FileSystem::Delete(const fs::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return Failure("cannot delete", file);
    return IoStatus::Success();
}

}  // namespace bw::engine
