#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/FileBatchWriter.h"
#include "engine/io/IoStatus.h"
#include "engine/tasks/CancellationToken.h"
#include "foundation/persistence/Distributor.h"

namespace bw {

// The save target of the device's files: every slot in a file of its own in one folder, named after the
// slot's full name ("Trade.slot", "Location_hospital.slot"). A write goes to "N.buffer" first and then
// replaces "N.slot", whose previous content becomes "N.backup"; a crash leaves a complete target. Loading
// reads every target, and the backup of each target that cannot be read; buffers are never read. Loading
// runs on the main thread. A saving pass serializes the dirty slots on the main thread and encrypts and
// writes the files on the target's own writer thread; its outcome (dirty bits, error events, the
// fallbacks of failed writes) is handled back on the main thread, in slot order, in the first update after
// the files are written, or at once when the next pass begins, the target saves at once (Save) or it is
// flushed.
class LocalDistributor final : public Distributor {
public:
    enum class FileIntent : int32_t { Target = 0, Backup = 1, Buffer = 2 };
    // What a periodic pass does when it comes due while the files of the previous one are still being
    // written. Wait: it waits for them, so that every pass lands (the frame waits for the device). Skip:
    // it is skipped, its slots stay dirty and go in the next pass, so that frames never wait for the
    // device. Saving at once (Save, when the application leaves the foreground) always waits.
    enum class BusyPass : int32_t { Wait = 0, Skip = 1 };

    static constexpr const char* fileExtensionBuffer = ".buffer";
    static constexpr const char* fileExtensionBackup = ".backup";
    // Added to the name of a file that loading refused; loading never reads such a file.
    static constexpr const char* fileExtensionRefused = ".refused";

    // An extension without its leading "." gets one; an empty or blank folder means the persistent data
    // folder. The folder is created; a failure is logged.
    LocalDistributor(double savePeriodSeconds, std::string extension, std::filesystem::path folder,
                     BusyPass busyPass = BusyPass::Wait);
    // Ends the wait for a pass under way and lets the writer finish it; its outcome is not handled.
    ~LocalDistributor() override;

    bool IsPrimary() const override { return true; }
    engine::TimeSpan SavePeriod() const override { return savePeriod; }
    const std::filesystem::path& Folder() const { return targetPath; }

    const std::string& GetFileExtension(FileIntent intent) const;
    // The path of a slot's file for an intent, computed once.
    const std::filesystem::path& GetPath(const std::string& fullName, FileIntent intent);

    // Waits for the files of the pass under way and handles their outcome.
    void Flush() override;

protected:
    engine::Task<> LoadAsync() override;
    engine::Task<> SaveAsync() override;
    engine::Task<> DeleteAsync() override;
    std::string ClassName() const override { return "LocalDistributor"; }

private:
    void Load();
    // Serializes the dirty slots and hands their files to the writer.
    void BeginPass();
    engine::Task<> AwaitPass(engine::CancellationToken token);
    // The outcome of one slot's file; false when the slot stays dirty.
    bool Settle(Slot& slot, const engine::FileWrite& write);
    // Whether a failure of the slot file is new: a lasting one (a folder in the way of a slot file) is
    // retried every pass but logged once.
    bool IsNewFailure(const std::string& target, const std::string& message);
    void ReportRefused(const std::filesystem::path& file, const std::exception& error) const;
    // Renames a refused file to a name that loading never reads (its name followed by ".refused", and a
    // number when that is taken) and logs it; a rename that fails is logged.
    void KeepAside(const std::filesystem::path& file) const;

    engine::TimeSpan savePeriod;
    BusyPass busyPass;
    std::string fileExtensionTarget;
    std::string backupExtension = fileExtensionBackup;
    std::string bufferExtension = fileExtensionBuffer;
    std::string refusedExtension = fileExtensionRefused;
    std::filesystem::path targetPath;
    std::map<std::string, std::array<std::filesystem::path, 3>, std::less<>> cachedPaths;
    // Slots whose target file could not be read at loading: their backup may be the newest good copy (or
    // the unreadable target may be, for a newer build), so for the rest of the run no write turns a target
    // into the backup over an existing backup.
    std::set<std::string, std::less<>> keepBackup;
    // The last failure logged for each slot that cannot be written, until it is written again.
    std::map<std::string, std::string, std::less<>> reportedFailures;
    // The state's indices of the slots in the writer's batch, in its order.
    std::vector<size_t> inFlight;
    // The file contents of the last pass, whose memory the next one writes into.
    std::vector<std::string> spareBytes;
    engine::FileBatchWriter writer;
    engine::CancellationSource awaiting;
};

}  // namespace bw
