/*
 * Keeps each slot of the state in its own file in one folder, with a buffer and a backup path
 * beside it. A save pass has two halves: BeginPass serializes the dirty slots on the calling
 * thread and hands them to the writer as one batch, and Flush takes the batch back and settles
 * each slot's outcome. Between the two, inFlight remembers which slot each write belongs to, so a
 * batch must be flushed before the next one begins. Loading runs whole in one call, reading target
 * files first and then backups for the names still missing.
 */
#include "foundation/persistence/LocalDistributor.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/persistence/NameUtility.h"

namespace bw {
namespace {

using engine::FileSystem;
using engine::IoErrorKind;

const char* IntentName(LocalDistributor::FileIntent intent) {
    switch (intent) {
        case LocalDistributor::FileIntent::Target:
            return "Target";
        case LocalDistributor::FileIntent::Backup:
            return "Backup";
        case LocalDistributor::FileIntent::Buffer:
            return "Buffer";
    }
    return "?";
}

// The text from the last "." of a file name, the "." included; empty without one.
std::string ExtensionOf(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

// Counts in ticks of 100 ns, the unit of DateTime: a time 1.5 s after the Unix epoch adds
// 15,000,000 ticks to the epoch's own.
engine::DateTime LocalTimeOf(FileSystem::TimePoint time) {
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                           time.time_since_epoch())
                           .count();
    return engine::DateTime(engine::DateTime::UnixEpoch().Ticks() + ticks, engine::DateTimeKind::Utc)
        .ToLocalTime();
}

}  // namespace

LocalDistributor::LocalDistributor(double savePeriodSeconds, std::string extension,
                                   std::filesystem::path folder, BusyPass busyPass)
    : savePeriod(engine::TimeSpan::FromSeconds(savePeriodSeconds)),
      busyPass(busyPass),
      fileExtensionTarget(std::move(extension)),
      targetPath(std::move(folder)) {
    // Checked first because front() on an empty string is undefined. The next block turns "sav"
    // into ".sav", the form that ExtensionOf returns and that Load and DeleteAsync compare with.
    if (fileExtensionTarget.empty()) throw std::invalid_argument("a slot file extension is needed");
    if (fileExtensionTarget.front() != '.') {
        // Built by appending: GCC 12 warns falsely on insert at the front at -O3.
        std::string dotted(1, '.');
        fileExtensionTarget = dotted.append(fileExtensionTarget);
    }
    if (NameUtility::IsBlank(targetPath.string())) targetPath = engine::DataFolder::Current();
    // A folder that cannot be created is only logged, and the object is still built.
    if (auto status = FileSystem::CreateFolder(targetPath); !status) engine::Log::Error(status.message);
}

LocalDistributor::~LocalDistributor() {
    // Keeps a waiting AwaitPass from resuming into a destroyed object. The base destructor runs
    // after this one and stops the loop.
    awaiting.Cancel();
}

const std::string& LocalDistributor::GetFileExtension(FileIntent intent) const {
    switch (intent) {
        case FileIntent::Target:
            return fileExtensionTarget;
        case FileIntent::Backup:
            return backupExtension;
        case FileIntent::Buffer:
            return bufferExtension;
    }
    throw std::invalid_argument("FileIntent " + std::to_string(static_cast<int32_t>(intent)));
}

const std::filesystem::path& LocalDistributor::GetPath(const std::string& fullName, FileIntent intent) {
    const auto index = static_cast<size_t>(intent);
    // Called only for its throw: a value outside the enum is refused before it can index past the
    // three paths.
    GetFileExtension(intent);
    auto found = cachedPaths.find(fullName);
    if (found == cachedPaths.end())
        found = cachedPaths.emplace(fullName, std::array<std::filesystem::path, 3>{}).first;
    std::filesystem::path& path = found->second[index];
    // An empty path marks one that was not asked for yet, so a path is built and logged on its
    // first use only.
    if (path.empty()) {
        path = targetPath / (fullName + GetFileExtension(intent));
        Info(engine::CompositeFormat::FormatInvariant("Path for {0}/{1} is '{2}'", fullName,
                                                      IntentName(intent), path.string()));
    }
    return path;
}

engine::Task<> LocalDistributor::LoadAsync() {
    Load();
    co_return;
}

// With BusyPass::Skip, a pass that meets a busy writer does nothing: the slots keep their dirty
// bits for the next period. With any other choice it waits for the writer. A batch that is done
// but not yet collected does not count as busy.
engine::Task<> LocalDistributor::SaveAsync() {
    // Save flushes before it comes here, so only a periodic pass finds the writer busy.
    if (busyPass == BusyPass::Skip && writer.HasBatch() && !writer.IsDone()) co_return;
    // Has to come before BeginPass, which empties inFlight: the earlier batch's outcomes could
    // then no longer be matched to their slots.
    Flush();
    BeginPass();
    co_return;
}

engine::Task<> LocalDistributor::DeleteAsync() {
    // Waits for the writer, since a write that ends later would bring a deleted file back.
    Flush();
    std::vector<std::filesystem::path> files;
    if (auto status = FileSystem::ListFiles(targetPath, files); !status) {
        engine::Log::Error(status.message);
        co_return;
    }
    for (const auto& file : files) {
        if (ExtensionOf(file.filename().string()) != fileExtensionTarget) continue;
        if (auto status = FileSystem::Delete(file); !status) {
            engine::Log::Error(status.message);
            co_return;
        }
    }
}

// A name counts as loaded only after its file was taken without an error, so a refused target
// falls through to its backup. With A's target, A's backup and B's backup in the folder, A comes
// from its target, A's backup is skipped and B comes from its backup.
void LocalDistributor::Load() {
    Info("loading slots");
    // Precondition: the state is set before the loop starts. It is filled in place here.
    State& state = *GetState();
    std::vector<std::filesystem::path> files;
    if (auto status = FileSystem::ListFiles(targetPath, files); !status) {
        engine::Log::Error(status.message);
        return;
    }
    // Grouped by extension in order of first occurrence, the targets' group first.
    std::vector<std::pair<std::string, std::vector<std::filesystem::path>>> groups;
    for (const auto& file : files) {
        const std::string extension = ExtensionOf(file.filename().string());
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == extension; });
        if (group == groups.end()) group = groups.insert(groups.end(), {extension, {}});
        group->second.push_back(file);
    }
    // The listing may name a backup before its target, and the first file of a name that loads
    // wins, so the targets have to be moved to the front.
    std::stable_partition(groups.begin(), groups.end(),
                          [&](const auto& g) { return g.first == fileExtensionTarget; });

    std::set<std::string, std::less<>> loaded;
    for (const auto& [extension, group] : groups) {
        const bool isTarget = extension == fileExtensionTarget;
        if (!isTarget && extension != backupExtension) continue;
        for (const auto& file : group) {
            const std::string name = file.filename().string();
            // Cuts the extension off: "Wallet_main.sav" has 15 characters, less 4 for ".sav",
            // which leaves "Wallet_main".
            const std::string fullName = name.substr(0, name.size() - extension.size());
            if (loaded.contains(fullName)) continue;
            Info("loading " + file.string());
            try {
                std::string content;
                if (auto status =
                        FileSystem::ReadAll(file, content, engine::InputLimits::SavedSlot().maxBytes);
                    !status)
                    throw std::runtime_error(status.message);
                std::string slotTypeName;
                std::string slotName;
                NameUtility::SeparateFullName(fullName, "_", slotTypeName, slotName);
                state.Deserialize(slotTypeName, slotName, content, true);
                FileSystem::TimePoint written;
                if (FileSystem::LastWriteTime(file, written)) {
                    const engine::DateTime local = LocalTimeOf(written);
                    // Only ever moves ChangeTime forward, so the order of the files does not
                    // matter: after files written at 12:00 and 10:00 it is 12:00, unless it was
                    // later already.
                    if (local > state.ChangeTime) state.ChangeTime = local;
                }
                loaded.insert(fullName);
            } catch (const std::exception& error) {
                ReportRefused(file, error);
                // Kept aside, so that no write replaces it or rotates it into the backup; and the backup read
                // in its place stays through this run's writes.
                KeepAside(file);
                if (isTarget) keepBackup.insert(fullName);
            }
        }
    }
}

void LocalDistributor::ReportRefused(const std::filesystem::path& file, const std::exception& error) const {
    engine::LogEntry entry;
    entry.level = engine::LogLevel::Exception;
    entry.context = ClassName();
    entry.exceptionType = engine::DemangledName(typeid(error));
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on a chain of additions to a literal.
    entry.message = "'";
    entry.message.append(file.string()).append("' is not loaded: ").append(error.what());
    engine::Log::Write(std::move(entry));
}

// Looks for a free name so that a file set aside earlier is not replaced: first the plain suffix,
// then the suffix with "-2", "-3" and so on. When the move fails, the file stays where it is and
// loading goes on with the next one.
void LocalDistributor::KeepAside(const std::filesystem::path& file) const {
    std::filesystem::path aside = file;
    aside += refusedExtension;
    for (int copy = 2; FileSystem::Exists(aside); ++copy) {
        aside = file;
        aside += refusedExtension + "-" + std::to_string(copy);
    }
    if (auto status = FileSystem::Move(file, aside); !status) {
        engine::Log::Error(status.message, ClassName());
        return;
    }
    engine::Log::Warning("'" + file.string() + "' is kept as '" + aside.string() + "'", ClassName());
}

// Expects a writer without a batch, which SaveAsync ensures by its Flush. A slot that cannot be
// serialized is passed over alone, while any other exception ends the collecting.
void LocalDistributor::BeginPass() {
    State* state = GetState();
    if (!state) return;
    std::vector<engine::FileWrite> writes;
    inFlight.clear();
    try {
        const auto& slots = state->Slots();
        for (size_t index = 0; index < slots.size(); ++index) {
            Slot& slot = *slots[index].second;
            if (!slot.IsDirty(DirtyBitIndex)) continue;
            const std::string fullName = NameUtility::GetFullName(slot.TypeName(), slots[index].first, "_");
            engine::FileWrite write;
            // Reuses the memory that Flush put back after an earlier pass, so that steady saving
            // need not allocate a buffer for each slot.
            if (!spareBytes.empty()) {
                write.bytes = std::move(spareBytes.back());
                spareBytes.pop_back();
            }
            try {
                // Encrypted on the writer's thread.
                write.finish = state->SerializeUnfinished(slot, write.bytes);
            } catch (const std::exception&) {
                // Reported by the serializer; the file stays as it was and the slot dirty, for the next pass.
                continue;
            }
            // The paths are fetched while the slot is still dirty, so an exception here leaves it
            // to the next pass.
            write.target = GetPath(fullName, FileIntent::Target);
            write.buffer = GetPath(fullName, FileIntent::Buffer);
            write.backup = GetPath(fullName, FileIntent::Backup);
            write.keepExistingBackup = keepBackup.contains(fullName);
            // Cleared now, so that a change made while the file is written marks the slot dirty again; a
            // failed write marks it again too.
            slot.UnsetDirty(DirtyBitIndex);
            writes.push_back(std::move(write));
            // Grows in step with writes: with slots 1 and 3 dirty, inFlight is {1, 3} and
            // writes[1] belongs to slot 3. The slots must keep their positions in the state until
            // Flush has used these indices.
            inFlight.push_back(index);
        }
    } catch (const std::exception& error) {
        // Ends the pass; what was serialized before is written, the rest waits for the next pass.
        engine::Log::Exception(error, ClassName());
    }
    // Without a batch the next Flush returns early and does not call EndPass, so a pass with
    // nothing to write leaves the error flags as they are.
    if (writes.empty()) return;
    writer.Begin(std::move(writes));
    // Without a scheduler nobody waits for the batch here; its outcome is handled by the next call
    // of Flush.
    if (engine::TaskScheduler::HasCurrent()) AwaitPass(awaiting.Token()).Forget();
}

// Collects the batch soon after the writer is done, without blocking the thread meanwhile. The
// wait also ends when another Flush has taken the batch, and the Flush below then finds nothing to
// do. If a newer batch has begun by then, it waits for that one instead.
engine::Task<> LocalDistributor::AwaitPass(engine::CancellationToken token) {
    const engine::FileBatchWriter* files = &writer;
    // Cancelled when this target is destroyed: then nothing of it is touched again.
    if (!co_await engine::WaitUntil([files] { return !files->HasBatch() || files->IsDone(); }, token)
             .NoThrow())
        co_return;
    Flush();
}

// The only place where a batch is taken from the writer. It can be called at any time between
// passes, because without a batch it changes nothing.
void LocalDistributor::Flush() {
    if (!writer.HasBatch()) return;
    std::vector<engine::FileWrite> writes = writer.Take();
    const std::vector<size_t> indices = std::exchange(inFlight, {});
    // The indices belong to the state that BeginPass read, so the state must not be exchanged
    // while a batch is out.
    const auto& slots = GetState()->Slots();
    int count = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
        Slot& slot = *slots[indices[i]].second;
        try {
            if (Settle(slot, writes[i])) ++count;
        } catch (const std::exception& error) {
            // A failing error listener: the other slots' outcomes are still handled.
            engine::Log::Exception(error, ClassName());
        }
    }
    // Once a second for the whole run: the file keeps it, the console does not.
    if (count >= 1) Debug(engine::CompositeFormat::FormatInvariant("{0} slots are saved", count));
    // Done after the loop because Settle may still write these bytes to the target itself.
    for (engine::FileWrite& write : writes) spareBytes.push_back(std::move(write.bytes));
    // Comes after every slot is settled, so that an error raised for any of them counts for this
    // pass.
    EndPass();
}

// Keeps a failure that repeats on each pass from filling the log. For one target, the messages A,
// A, B give true, false, true; a successful write erases the entry, so a later B is new again.
bool LocalDistributor::IsNewFailure(const std::string& target, const std::string& message) {
    auto [reported, added] = reportedFailures.try_emplace(target, message);
    if (!added && reported->second == message) return false;
    reported->second = message;
    return true;
}

// Returns true when the slot's content has reached its target file. On every other way out the
// slot is marked dirty again, so that the next pass retries it.
bool LocalDistributor::Settle(Slot& slot, const engine::FileWrite& write) {
    const std::string target = write.target.string();
    if (write.status) {
        reportedFailures.erase(target);
        return true;
    }
    switch (write.status.kind) {
        case IoErrorKind::DiskFull:
            // Marked before the event is raised: a listener that throws leaves this method at
            // once, and the slot must be dirty by then. Of the failures handled here, only a full
            // disk is raised to listeners; the others are logged.
            slot.SetDirty(DirtyBitIndex);
            RaiseError(Error::OutOfMemory);
            return false;
        case IoErrorKind::DeviceFailure:
            // The buffer cannot be written on this device: the target is written directly, without a
            // backup.
            if (auto direct = FileSystem::WriteNew(write.target, write.bytes); !direct) {
                slot.SetDirty(DirtyBitIndex);
                // Both messages form the key, so a change in either the direct write's failure or
                // the buffer's is logged as a new one.
                std::string both = direct.message;
                both.append("\n").append(write.status.message);
                if (IsNewFailure(target, both)) {
                    engine::Log::Error(direct.message);
                    engine::Log::Error(write.status.message);
                }
                return false;
            }
            // The direct write has stored the content, so the slot stays clean and a later failure
            // of this target is reported afresh.
            reportedFailures.erase(target);
            return true;
        default:
            slot.SetDirty(DirtyBitIndex);
            if (IsNewFailure(target, write.status.message)) engine::Log::Error(write.status.message);
            return false;
    }
}

}  // namespace bw
