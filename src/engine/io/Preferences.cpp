/*
 * Keeps settings in memory and stores them in a SQLite database. The constructor loads the rows
 * into `values`, starting a new file when the old one is corrupt and falling back to an in-memory
 * database when no file can be opened. Getters read `values` alone; setters and DeleteKey change
 * it at once and note the same change in `pending`. Save writes `pending` in one transaction and
 * clears it only after the commit. Checkpoint covers what Save has committed, so call Save first.
 */
#include "engine/io/Preferences.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <ctime>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace bw::engine {
namespace {

constexpr std::string_view Context = "Preferences";

// Finalizes its prepared statement on every return path. After a failed prepare the pointer is
// null, which sqlite3_finalize accepts, so only PrepareResult has to be checked.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* Get() const { return stmt; }
    int PrepareResult() const { return rc; }

private:
    sqlite3_stmt* stmt = nullptr;
    int rc = SQLITE_OK;
};

bool IsCorruption(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The system error behind a failed write. SQLite turns only ENOSPC into SQLITE_FULL; a quota or file-size
// limit comes back as a plain I/O error whose errno the database connection may no longer hold, so the
// files that were written (the database and its WAL) are asked for their last errno too.
int LastSystemError(sqlite3* db) {
    if (!db) return 0;
    // The connection is asked first, then the database file, then the journal; the first nonzero
    // errno wins, and 0 means that none of them knew.
    if (const int error = sqlite3_system_errno(db); error != 0) return error;
    int error = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0)
        return error;
    // pMethods is null while the journal file is not open, and then there is nothing to ask.
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
        journal->pMethods) {
        error = 0;
        journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    return error;
}

IoStatus FromSqlite(sqlite3* db, int rc, const std::string& what) {
    IoStatus status;
    const int systemError = LastSystemError(db);
    const int primary = rc & 0xff;
    // A full disk can arrive in two ways: as SQLITE_FULL, or as SQLITE_IOERR with an errno such as
    // EDQUOT, which KindOfErrno also maps to DiskFull.
    if (primary == SQLITE_FULL) {
        status.kind = IoErrorKind::DiskFull;
    } else if (primary == SQLITE_IOERR && systemError != 0) {
        status.kind = IoStatus::KindOfErrno(systemError);
    } else {
        status.kind = IoErrorKind::Other;
    }
    if (status.kind == IoErrorKind::None) status.kind = IoErrorKind::Other;
    status.errorNumber = systemError;
    status.message = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return status;
}

// Local time down to the second: fifteen characters and the terminator, well within the buffer.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

void Preferences::DatabaseCloser::operator()(sqlite3* handle) const {
    // The v2 form matters: Open can drop the connection while one of its Statement objects is
    // still in scope, and this call then puts off the real close until that statement is
    // finalized.
    sqlite3_close_v2(handle);
}

std::filesystem::path Preferences::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "preferences.sqlite";
}

Preferences::Preferences(std::filesystem::path databaseFile) : file(std::move(databaseFile)) {
    if (file.has_parent_path()) {
        if (IoStatus status = FileSystem::CreateFolder(file.parent_path()); !status) {
            Log::Error(status.message, Context);
        }
    }
    std::string error;
    OpenResult result = Open(file.string(), error);
    // Only corruption gives the file up, and the retry happens once. A file that failed for
    // another reason, such as a lock or missing permission, stays where it is.
    if (result == OpenResult::Corrupt) {
        MoveAside();
        result = Open(file.string(), error);
    }
    if (result != OpenResult::Opened) {
        Log::Error(std::string("cannot open '") + file.string() + "' (" + error +
                       "); settings last for this run only",
                   Context);
        // Turns Checkpoint into a no-op. Save still runs, against the in-memory database.
        persistent = false;
        values.clear();
        Open(":memory:", error);
    }
}

Preferences::~Preferences() {
    // The status can be dropped because Save logs its own failures.
    if (HasUnsavedChanges()) Save();
}

Preferences::OpenResult Preferences::Open(const std::string& location, std::string& error) {
    values.clear();
    // Asked before the open, which may itself create the file.
    const bool creating = location != ":memory:" && !FileSystem::Exists(location);
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(location.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when the open fails; it is owned at once so that it
    // gets closed and its message can be read.
    db.reset(handle);
    // The message is copied out before the reset because its memory belongs to the connection.
    auto fail = [&](int code) {
        error = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
        const OpenResult result = IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
        db.reset();
        return result;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db.get(), 1);
    // Waits up to two seconds for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(db.get(), 2000);

    // A commit is safe from a killed process as soon as it returns (the log is in the system's cache);
    // a loss of power may take the last commits back until the next checkpoint, which the game makes
    // when it leaves the foreground. A new database is made in one transaction and without flushes: cut
    // short, it is unreadable and is started afresh at the next run, and nothing is lost with it.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "COMMIT;"
        "PRAGMA synchronous=NORMAL;";
    if (creating) {
        if (rc = sqlite3_exec(db.get(), "PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
            rc != SQLITE_OK)
            return fail(rc);
    }
    if (rc = sqlite3_exec(db.get(), setup, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        // sqlite3_exec stops at the first failing statement. Autocommit is off only when that
        // happened between BEGIN and COMMIT, and only then is there a transaction to roll back.
        if (sqlite3_get_autocommit(db.get()) == 0)
            sqlite3_exec(db.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
        return fail(rc);
    }

    {
        // Damage shows up in two ways: as an error code from the step, which `fail` classifies, or
        // as a row whose text is not "ok". The block finalizes the check before the rows are read.
        Statement check(db.get(), "PRAGMA quick_check;");
        if (check.PrepareResult() != SQLITE_OK) return fail(check.PrepareResult());
        rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            error = verdict ? verdict : "integrity check failed";
            db.reset();
            return OpenResult::Corrupt;
        }
    }

    Statement read(db.get(), "SELECT key, value FROM preferences;");
    if (read.PrepareResult() != SQLITE_OK) return fail(read.PrepareResult());
    while ((rc = sqlite3_step(read.Get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 0));
        if (!key) continue;
        switch (sqlite3_column_type(read.Get(), 1)) {
            case SQLITE_INTEGER:
                // Save binds integers from int32_t, so narrowing loses nothing for rows written by
                // this class.
                values[key] = static_cast<int32_t>(sqlite3_column_int64(read.Get(), 1));
                break;
            case SQLITE_FLOAT:
                // Save widened the float to a double, so converting it back gives exactly the same
                // float.
                values[key] = static_cast<float>(sqlite3_column_double(read.Get(), 1));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read.Get(), 1));
                // The length comes from SQLite rather than from a terminator, so text with
                // embedded zero bytes is read back whole. The copy is needed because the column's
                // memory lasts only until the next step.
                values[key] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(read.Get(), 1)));
                break;
            }
            default:
                break;  // never written by this class
        }
    }
    // The loop also ends on an error. Damage first met here still counts as corruption and leads
    // the constructor to start a new file.
    if (rc != SQLITE_DONE) return fail(rc);
    return OpenResult::Opened;
}

void Preferences::MoveAside() {
    const std::string aside = file.string() + ".corrupt-" + TimeStamp();
    std::string message = "'";
    message.append(file.string()).append("' is not a readable database; moved to '");
    message.append(aside).append("', starting afresh");
    Log::Error(message, Context);
    // The log and shared-memory files move with the database: a stale log left behind could be
    // taken for the new database's own. Putting the suffix after the new name keeps the set
    // together.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (!FileSystem::Exists(from)) continue;
        if (IoStatus status = FileSystem::Move(from, aside + suffix); !status) {
            Log::Error(status.message, Context);
            // If the old file cannot be moved it is deleted, since the next Open would otherwise
            // meet the same corrupt file.
            FileSystem::Delete(from);
        }
    }
}

// The pointer leads into `values` and is good only until that entry changes; the getters copy from
// it at once.
const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    // nullopt marks a removal for Save. It replaces a set of the same key still waiting, and
    // deleting a row that was never stored is harmless.
    pending.insert_or_assign(std::string(key), std::nullopt);
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* value = Find(key);
    // A value of another type counts as missing and is not converted: after SetFloat(key, 2.5f),
    // GetInt(key, 7) returns 7. GetFloat and GetString follow the same rule.
    const auto* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const auto* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Store(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void Preferences::Store(std::string_view key, Value value) {
    // Copies here and moves on the next line; the other order would store a moved-from value.
    // `pending` keeps one entry per key, so three sets before a Save write one row.
    values.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), std::move(value));
}

IoStatus Preferences::Save() {
    if (pending.empty()) return IoStatus::Success();
    sqlite3* handle = db.get();
    auto failed = [&](int rc) {
        // Built before the rollback, which would replace the connection's error. `pending` is left
        // alone, so the next Save tries every change again.
        IoStatus status = FromSqlite(handle, rc, std::string("cannot save '") + file.string() + "'");
        if (sqlite3_get_autocommit(handle) == 0) sqlite3_exec(handle, "ROLLBACK;", nullptr, nullptr, nullptr);
        Log::Error(status.message, Context);
        return status;
    };
    // Takes the write lock at the start, so a conflict with another writer shows up here and not
    // halfway through the changes.
    if (int rc = sqlite3_exec(handle, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        return failed(rc);
    }
    Statement upsert(handle, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2);");
    Statement erase(handle, "DELETE FROM preferences WHERE key = ?1;");
    if (upsert.PrepareResult() != SQLITE_OK) return failed(upsert.PrepareResult());
    if (erase.PrepareResult() != SQLITE_OK) return failed(erase.PrepareResult());
    for (const auto& [key, value] : pending) {
        sqlite3_stmt* stmt = value ? upsert.Get() : erase.Get();
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(stmt);
        // SQLITE_STATIC makes SQLite use the bytes in place. They belong to `pending`, which does
        // not change until the loop and the commit are over.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* i = std::get_if<int32_t>(&*value)) {
                sqlite3_bind_int64(stmt, 2, *i);
            } else if (const auto* f = std::get_if<float>(&*value)) {
                sqlite3_bind_double(stmt, 2, *f);
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        if (int rc = sqlite3_step(stmt); rc != SQLITE_DONE) return failed(rc);
    }
    if (int rc = sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return failed(rc);
    pending.clear();
    return IoStatus::Success();
}

IoStatus Preferences::Checkpoint() {
    if (!persistent) return IoStatus::Success();
    // A passive checkpoint does not wait for other connections; it copies what it can from the log
    // into the database file.
    if (int rc = sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        rc != SQLITE_OK) {
        IoStatus status = FromSqlite(db.get(), rc, std::string("cannot checkpoint '") + file.string() + "'");
        Log::Error(status.message, Context);
        return status;
    }
    return IoStatus::Success();
}

}  // namespace bw::engine
