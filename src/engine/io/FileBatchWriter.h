#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/IoStatus.h"

namespace bw::engine {

// One file to publish through a buffer file: the bytes go to `buffer`, are flushed to the device and then
// become `target`; an existing target becomes `backup` (unless `keepExistingBackup` and there is one).
struct FileWrite {
    std::filesystem::path target;
    std::filesystem::path buffer;
    std::filesystem::path backup;
    bool keepExistingBackup = false;
    std::string bytes;
    // Run once over `bytes` on the writer's thread before they are written (a save form's encryption), so
    // that the owner's thread does not spend its time on it; it touches nothing but the bytes. When it
    // throws, nothing of the file is written and its status says why.
    std::function<void(std::string&)> finish;
    // The outcome, set by the writer.
    IoStatus status;
};

// Writes batches of files on a thread of its own, so that flushing them to the device does not hold the
// main thread. One batch is under way at a time; its renames are made durable with one flush per folder
// at its end. A crash at any moment leaves every target either as it was or as written. The owner (one
// thread) begins batches and takes them back; the destructor finishes the batch under way and joins.
class FileBatchWriter {
public:
    FileBatchWriter();
    ~FileBatchWriter();
    FileBatchWriter(const FileBatchWriter&) = delete;
    FileBatchWriter& operator=(const FileBatchWriter&) = delete;

    // Starts writing; throws std::logic_error while an earlier batch has not been taken back.
    void Begin(std::vector<FileWrite> writes);
    // Whether a batch was begun and not taken back yet.
    bool HasBatch() const;
    // Whether the batch begun has been written (Take returns at once).
    bool IsDone() const;
    // Waits for the batch begun and returns it with each write's status; empty without one.
    std::vector<FileWrite> Take();

private:
    enum class Phase { Idle, Writing, Done };

    void Run();
    static void Write(std::vector<FileWrite>& writes);

    mutable std::mutex mutex;
    std::condition_variable changed;
    Phase phase = Phase::Idle;
    bool stopping = false;
    std::vector<FileWrite> batch;
    // Last: started once everything it uses exists.
    std::thread worker;
};

}  // namespace bw::engine
