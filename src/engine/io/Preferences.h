#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/IoStatus.h"

struct sqlite3;

namespace bw::engine {

// Key-value preferences (player settings, small per-device flags) kept in an SQLite database. Values are
// integers, floats or texts; reading a key as another kind than it holds gives the default. Writes are
// held in memory until Save, which commits all of them in one transaction: a crash at any moment leaves
// every key at the value of the last completed save; a loss of power, at the value of the last
// checkpoint. The database runs in WAL mode with normal synchronisation. A database that
// cannot be read as one is moved aside (logged as an error) and a fresh one is started. Main thread only.
class Preferences {
public:
    // The database file of the game's preferences in a data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

    explicit Preferences(std::filesystem::path databaseFile);
    // Saves what is still unsaved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Commits every change since the last save in one transaction. On failure nothing of it is stored,
    // the changes stay pending for the next save, and the failure is logged and returned with its kind.
    IoStatus Save();
    bool HasUnsavedChanges() const { return !pending.empty(); }
    // Moves every saved change into the database file and flushes it to the device, so that it survives
    // a loss of power too. Logged and returned on failure.
    IoStatus Checkpoint();

    // False when the database could not be opened at all: preferences then last for this run only.
    bool IsPersistent() const { return persistent; }
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

    enum class OpenResult { Opened, Corrupt, Failed };
    OpenResult Open(const std::string& location, std::string& error);
    void MoveAside();
    const Value* Find(std::string_view key) const;
    void Store(std::string_view key, Value value);

    std::filesystem::path file;
    Database db;
    bool persistent = true;
    std::map<std::string, Value, std::less<>> values;                  // what reads see
    std::map<std::string, std::optional<Value>, std::less<>> pending;  // unsaved: a value, or deleted
};

}  // namespace bw::engine
