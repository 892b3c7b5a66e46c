/*
 * Writes batches of files on a worker thread, one batch at a time. Begin hands a batch over, and
 * Take waits for it and gives it back with a status on each write. The phase goes from Idle to
 * Writing to Done and back to Idle, guarded by the mutex, and one condition variable wakes both
 * the worker and a waiting Take.
 */
#include "engine/io/FileBatchWriter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/io/FileSystem.h"

namespace bw::engine {

// The thread may run at once, so the members Run uses must be constructed before worker.
FileBatchWriter::FileBatchWriter() : worker([this] { Run(); }) {}

FileBatchWriter::~FileBatchWriter() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void FileBatchWriter::Begin(std::vector<FileWrite> writes) {
    {
        std::lock_guard lock(mutex);
        // A finished batch also counts until Take has collected it.
        if (phase != Phase::Idle) throw std::logic_error("a batch of files is under way already");
        batch = std::move(writes);
        phase = Phase::Writing;
    }
    changed.notify_all();
}

bool FileBatchWriter::HasBatch() const {
    std::lock_guard lock(mutex);
    return phase != Phase::Idle;
}

bool FileBatchWriter::IsDone() const {
    std::lock_guard lock(mutex);
    return phase == Phase::Done;
}

std::vector<FileWrite> FileBatchWriter::Take() {
    std::unique_lock lock(mutex);
    if (phase == Phase::Idle) return {};
    changed.wait(lock, [this] { return phase == Phase::Done; });
    phase = Phase::Idle;
    // The batch is moved out before the lock is released, so a new Begin cannot replace it first.
    return std::move(batch);
}

void FileBatchWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || phase == Phase::Writing; });
        // A batch under way is finished first: its buffers are written whole or not at all anyway, but
        // the owner asked for it.
        if (phase == Phase::Writing) {
            // The batch is this thread's alone until it is marked done.
            lock.unlock();
            Write(batch);
            lock.lock();
            phase = Phase::Done;
            changed.notify_all();
            continue;
        }
        if (stopping) return;
    }
}

void FileBatchWriter::Write(std::vector<FileWrite>& writes) {
    std::vector<std::filesystem::path> renamedIn;
    for (FileWrite& write : writes) {
        if (write.finish) {
            try {
                write.finish(write.bytes);
            } catch (const std::exception& error) {
                write.status = {IoErrorKind::Other, 0,
                                "'" + write.target.string() + "' is not written: " + error.what()};
                // Only this file fails; the rest of the batch goes on.
                continue;
            }
            write.finish = nullptr;
        }
        write.status = FileSystem::WriteNew(write.buffer, write.bytes);
        if (!write.status) continue;
        // When the target and its backup both exist and keepExistingBackup is set, Move is used,
        // which is not given the backup's path.
        const bool replace = FileSystem::Exists(write.target) &&
                             !(write.keepExistingBackup && FileSystem::Exists(write.backup));
        write.status = replace ? FileSystem::Replace(write.target, write.buffer, write.backup,
                                                     FileSystem::FolderFlush::Later)
                               : FileSystem::Move(write.buffer, write.target, FileSystem::FolderFlush::Later);
        const auto folder = write.target.parent_path();
        // Folders are gathered once each: three files renamed into one folder cost one flush.
        if (write.status && std::find(renamedIn.begin(), renamedIn.end(), folder) == renamedIn.end())
            renamedIn.push_back(folder);
    }
    for (const auto& folder : renamedIn) {
        const IoStatus flushed = FileSystem::SyncFolder(folder);
        if (flushed) continue;
        // The renames of that folder may not survive a power loss: they count as failed.
        for (FileWrite& write : writes)
            if (write.status && write.target.parent_path() == folder) write.status = flushed;
    }
}

}  // namespace bw::engine
