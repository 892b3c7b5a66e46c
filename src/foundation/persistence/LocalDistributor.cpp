#include "foundation/persistence/LocalDistributor.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"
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

engine::DateTime LocalTimeOf(FileSystem::TimePoint time) {
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                           time.time_since_epoch())
                           .count();
    return engine::DateTime(engine::DateTime::UnixEpoch().Ticks() + ticks, engine::DateTimeKind::Utc)
        .ToLocalTime();
}

}  // namespace

LocalDistributor::LocalDistributor(double savePeriodSeconds, std::string extension,
                                   std::filesystem::path folder)
    : savePeriod(engine::TimeSpan::FromSeconds(savePeriodSeconds)),
      fileExtensionTarget(std::move(extension)),
      targetPath(std::move(folder)) {
    if (fileExtensionTarget.empty()) throw std::invalid_argument("a slot file extension is needed");
    if (fileExtensionTarget.front() != '.') {
        // Built by appending: GCC 12 warns falsely on insert at the front at -O3.
        std::string dotted(1, '.');
        fileExtensionTarget = dotted.append(fileExtensionTarget);
    }
    if (NameUtility::IsBlank(targetPath.string())) targetPath = engine::DataFolder::Current();
    if (auto status = FileSystem::CreateFolder(targetPath); !status) engine::Log::Error(status.message);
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
    GetFileExtension(intent);
    auto found = cachedPaths.find(fullName);
    if (found == cachedPaths.end())
        found = cachedPaths.emplace(fullName, std::array<std::filesystem::path, 3>{}).first;
    std::filesystem::path& path = found->second[index];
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

engine::Task<> LocalDistributor::SaveAsync() {
    SaveDirty();
    co_return;
}

engine::Task<> LocalDistributor::DeleteAsync() {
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

void LocalDistributor::Load() {
    Info("loading slots");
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
    std::stable_partition(groups.begin(), groups.end(),
                          [&](const auto& g) { return g.first == fileExtensionTarget; });

    std::set<std::string, std::less<>> loaded;
    for (const auto& [extension, group] : groups) {
        const bool isTarget = extension == fileExtensionTarget;
        if (!isTarget && extension != backupExtension) continue;
        for (const auto& file : group) {
            const std::string name = file.filename().string();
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
                    if (local > state.ChangeTime) state.ChangeTime = local;
                }
                loaded.insert(fullName);
            } catch (const std::exception& error) {
                ReportRefused(file, error);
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
    entry.message = "'" + file.string() + "' is not loaded: " + error.what();
    engine::Log::Write(std::move(entry));
}

void LocalDistributor::SaveDirty() {
    State* state = GetState();
    if (!state) return;
    int count = 0;
    try {
        for (const auto& [key, slot] : *state) {
            if (!slot->IsDirty(DirtyBitIndex)) continue;
            const std::string fullName = NameUtility::GetFullName(slot->TypeName(), key, "_");
            if (Write(*slot, fullName)) ++count;
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, ClassName());
    }
    if (count >= 1) Info(engine::CompositeFormat::FormatInvariant("{0} slots are saved", count));
    EndPass();
}

bool LocalDistributor::Write(Slot& slot, const std::string& fullName) {
    std::string bytes;
    try {
        GetState()->Serialize(slot, bytes);
    } catch (const std::exception&) {
        // Reported by the serializer; the file stays as it was and the slot dirty, for the next pass.
        return false;
    }
    engine::IoStatus status = FileSystem::WriteNew(GetPath(fullName, FileIntent::Buffer), bytes);
    if (status) status = Publish(fullName);
    if (!status) {
        HandleFailure(slot, fullName, bytes, status);
        return !slot.IsDirty(DirtyBitIndex);
    }
    slot.UnsetDirty(DirtyBitIndex);
    reportedFailures.erase(fullName);
    return true;
}

void LocalDistributor::ReportFailure(const std::string& fullName, const std::string& message) {
    // A lasting failure (a folder in the way of a slot file) is retried every pass but logged once.
    auto [reported, added] = reportedFailures.try_emplace(fullName, message);
    if (!added && reported->second == message) return;
    reported->second = message;
    engine::Log::Error(message);
}

engine::IoStatus LocalDistributor::Publish(const std::string& fullName) {
    const auto& target = GetPath(fullName, FileIntent::Target);
    const auto& buffer = GetPath(fullName, FileIntent::Buffer);
    const auto& backup = GetPath(fullName, FileIntent::Backup);
    if (!FileSystem::Exists(target)) return FileSystem::Move(buffer, target);
    if (keepBackup.contains(fullName) && FileSystem::Exists(backup)) return FileSystem::Move(buffer, target);
    return FileSystem::Replace(target, buffer, backup);
}

void LocalDistributor::HandleFailure(Slot& slot, const std::string& fullName, const std::string& bytes,
                                     const engine::IoStatus& failure) {
    switch (failure.kind) {
        case IoErrorKind::DiskFull:
            RaiseError(Error::OutOfMemory);
            return;
        case IoErrorKind::DeviceFailure: {
            // Written in place only where that truncates no earlier copy: an existing target may be the
            // newest good one.
            const auto& target = GetPath(fullName, FileIntent::Target);
            if (FileSystem::Exists(target)) break;
            if (auto direct = FileSystem::WriteNew(target, bytes); !direct) {
                ReportFailure(fullName, direct.message + "\n" + failure.message);
                return;
            }
            slot.UnsetDirty(DirtyBitIndex);
            reportedFailures.erase(fullName);
            return;
        }
        default:
            break;
    }
    ReportFailure(fullName, failure.message);
}

}  // namespace bw
