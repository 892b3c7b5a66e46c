/*
 * Exercises Preferences, a store of typed settings in an SQLite database, on real files. Setters
 * change values in memory, where getters see them at once; Save commits the pending changes to the
 * write-ahead log, and Checkpoint carries them into the database file. The tests reopen the file
 * with a second Preferences to see what landed, also after a child process was killed or ran out
 * of space while saving. Two more cover a file that is no database and a path that cannot be
 * opened.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/FileSystem.h"
#include "engine/io/Preferences.h"
#include "engine/log/ScopedCapture.h"
#include "support/TempFolder.h"

using namespace bw::engine;
using bw::test::TempFolder;
namespace fs = std::filesystem;

namespace {

std::string JournalMode(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string mode;
    sqlite3_exec(
        db, "PRAGMA journal_mode;",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            // Any other value would make sqlite3_exec abort the query.
            return 0;
        },
        &mode, nullptr);
    sqlite3_close(db);
    return mode;
}

}  // namespace

TEST(Preferences, ValuesOfEachKindSurviveAReopen) {
    TempFolder folder;
    const fs::path file = Preferences::FileIn(folder.Path());
    {
        Preferences prefs(file);
        prefs.SetInt("tab_main", 2);
        // The smallest int, written as a difference because 2147483648 does not fit an int.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetFloat("f34f43gh565hgg4g45g45gg45_gplay_time", 12.75f);
        prefs.SetString("LocationsController::CurrentLocation", "Clinic ünd 病院");
        prefs.SetString("empty", "");
        prefs.SetInt("gone", 1);
        ASSERT_TRUE(prefs.Save().Ok());
        // The key is already in the database, so the second Save has to remove a stored row and
        // not merely forget a pending write.
        prefs.DeleteKey("gone");
        EXPECT_FALSE(prefs.HasKey("gone"));
        ASSERT_TRUE(prefs.Save().Ok());
    }
    // WAL mode is recorded in the database file, so it can still be seen after the Preferences
    // that set it is gone.
    EXPECT_EQ(JournalMode(file), "wal");

    Preferences prefs(file);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("tab_main"), 2);
    EXPECT_EQ(prefs.GetInt("negative"), -2147483647 - 1);
    // 12.75 is exact in binary, so plain equality holds if the value is stored without loss.
    EXPECT_EQ(prefs.GetFloat("f34f43gh565hgg4g45g45gg45_gplay_time"), 12.75f);
    EXPECT_EQ(prefs.GetString("LocationsController::CurrentLocation"), "Clinic ünd 病院");
    // An empty string is a stored value and not a missing key.
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_FALSE(prefs.HasUnsavedChanges());
}

TEST(Preferences, MissingKeysAndOtherKindsReadAsTheDefault) {
    TempFolder folder;
    Preferences prefs(Preferences::FileIn(folder.Path()));
    prefs.SetString("text", "5");
    prefs.SetInt("number", 5);
    EXPECT_EQ(prefs.GetInt("absent", 7), 7);
    EXPECT_EQ(prefs.GetString("absent", "fallback"), "fallback");
    // A value of another kind is not converted: the text "5" read as an int gives the default -1,
    // and the int 5 read as a float gives 0.5.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetFloat("number", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetString("number", "d"), "d");
    EXPECT_EQ(prefs.GetInt("number"), 5) << "reads see unsaved writes";
}

TEST(Preferences, OnlySavedChangesReachTheDatabase) {
    TempFolder folder;
    const fs::path file = Preferences::FileIn(folder.Path());
    Preferences writer(file);
    writer.SetInt("IsPushEnabled", 1);
    ASSERT_TRUE(writer.Save().Ok());
    writer.SetInt("IsPushEnabled", 0);
    writer.SetString("later", "x");
    EXPECT_TRUE(writer.HasUnsavedChanges());
    {
        // A second connection sees the last commit only: 1 and no later key, although the writer
        // already holds 0.
        Preferences reader(file);
        EXPECT_EQ(reader.GetInt("IsPushEnabled"), 1);
        EXPECT_FALSE(reader.HasKey("later"));
    }
    ASSERT_TRUE(writer.Save().Ok());
    Preferences reader(file);
    EXPECT_EQ(reader.GetInt("IsPushEnabled"), 0);
    EXPECT_EQ(reader.GetString("later"), "x");
}

TEST(Preferences, ACorruptDatabaseIsMovedAsideAndReplaced) {
    TempFolder folder;
    const fs::path file = Preferences::FileIn(folder.Path());
    // These bytes lack SQLite's file header. The temporary stream closes at the end of the
    // statement, so the file is complete before Preferences opens it.
    std::ofstream(file) << std::string(8192, 'z');
    ScopedCapture capture;
    {
        Preferences prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_FALSE(prefs.HasKey("anything"));
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save().Ok());
    }
    ASSERT_FALSE(capture->Entries().empty());
    EXPECT_EQ(capture->Entries()[0].level, LogLevel::Error);
    EXPECT_NE(capture->Entries()[0].message.find("not a readable database"), std::string::npos);

    std::vector<fs::path> files;
    ASSERT_TRUE(FileSystem::ListFiles(folder.Path(), files).Ok());
    const auto aside = std::find_if(files.begin(), files.end(), [](const fs::path& f) {
        return f.filename().string().starts_with("preferences.sqlite.corrupt-");
    });
    ASSERT_NE(aside, files.end());
    EXPECT_EQ(fs::file_size(*aside), 8192u) << "the broken file is kept as it was";
    // The replacement sits at the original path and works as an ordinary database.
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
}

TEST(Preferences, AKilledWriterLeavesEveryKeyAtItsLastCommittedValue) {
    TempFolder folder;
    const fs::path file = Preferences::FileIn(folder.Path());
    constexpr int Keys = 20;
    // Carries the number of each committed round from the child to the parent; index 0 is the
    // reading end and index 1 the writing end.
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Saves round after round of every key, reporting each round once it is committed.
        ::close(reports[0]);
        Preferences prefs(file);
        // Rounds start at 1, so 0 in the parent means that nothing was reported. The loop ends
        // only by a failure or the kill.
        for (int32_t round = 1;; ++round) {
            for (int k = 0; k < Keys; ++k) {
                prefs.SetInt("counter" + std::to_string(k), round);
                // The letter follows from the round, so the text can be checked against the
                // counter: round 27 gives 27 % 26 = 1, a 'b'.
                prefs.SetString("text" + std::to_string(k),
                                std::string(200, static_cast<char>('a' + round % 26)));
            }
            if (!prefs.Save().Ok()) ::_exit(1);
            // Sent only after Save has returned, so the pipe never runs ahead of the database.
            if (::write(reports[1], &round, sizeof round) != sizeof round) ::_exit(1);
        }
    }
    ::close(reports[1]);
    int32_t committed = 0;
    // Lets the child reach round 30 before the kill; a child that stops early closes the pipe and
    // ends the loop too.
    while (committed < 30 && ::read(reports[0], &committed, sizeof committed) == sizeof committed) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    // Reports sent before the kill may still wait in the pipe. Reading runs to the end of file,
    // which comes because the child is dead and the parent closed its own writing end.
    for (int32_t more = 0; ::read(reports[0], &more, sizeof more) == sizeof more;) committed = more;
    ::close(reports[0]);

    Preferences prefs(file);
    const int32_t round = prefs.GetInt("counter0");
    // If 42 was the last report, the database may hold 42 or 43, since the kill can fall between a
    // commit and its report.
    EXPECT_GE(round, committed);
    EXPECT_LE(round, committed + 1) << "only the round under way when killed may have landed";
    for (int k = 0; k < Keys; ++k) {
        // A Save must land whole or not at all, so every key has to be of the same round.
        EXPECT_EQ(prefs.GetInt("counter" + std::to_string(k)), round) << "key " << k << " is torn";
        EXPECT_EQ(prefs.GetString("text" + std::to_string(k)),
                  std::string(200, static_cast<char>('a' + round % 26)));
    }
}

TEST(Preferences, AFullDiskIsReportedAndLosesNothingSaved) {
    TempFolder folder;
    const fs::path file = Preferences::FileIn(folder.Path());
    {
        // Closed again before the fork, because an SQLite connection must not be carried into a
        // child process.
        Preferences prefs(file);
        prefs.SetString("kept", "before");
        ASSERT_TRUE(prefs.Save().Ok());
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No file may grow past 64 KiB; the save of a megabyte must fail as a full disk, and stay pending.
        ::signal(SIGXFSZ, SIG_IGN);
        // Opened before the limit is set, so opening the database cannot run into it.
        Preferences prefs(file);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Saved together with the huge value: the parent must still read "before", which shows
        // that the small change was rolled back as well.
        prefs.SetString("kept", "after");
        prefs.SetString("huge", std::string(1 << 20, 'h'));
        const IoStatus status = prefs.Save();
        // The changes must stay pending after the failure, so that a later Save can try them
        // again.
        const bool reported = status.kind == IoErrorKind::DiskFull && prefs.HasUnsavedChanges();
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was not reported as a full disk";

    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("kept"), "before");
    EXPECT_FALSE(prefs.HasKey("huge"));
}

TEST(Preferences, AnUnopenableDatabaseKeepsSettingsForTheRun) {
    TempFolder folder;
    const fs::path blocker = folder / "file";
    std::ofstream(blocker) << "x";
    ScopedCapture capture;
    Preferences prefs(blocker / "preferences.sqlite");  // its folder cannot exist
    EXPECT_FALSE(prefs.IsPersistent());
    prefs.SetInt("Feedback::KeepShow", 1);
    // Save succeeds although nothing reaches a disk; IsPersistent is what tells the two cases
    // apart.
    EXPECT_TRUE(prefs.Save().Ok());
    EXPECT_EQ(prefs.GetInt("Feedback::KeepShow"), 1);
    EXPECT_FALSE(capture->Entries().empty());
}

TEST(Preferences, ACheckpointPutsWhatWasSavedIntoTheDatabaseFileItself) {
    TempFolder folder;
    const fs::path file = Preferences::FileIn(folder.Path());
    const fs::path copy = folder / "copy.sqlite";
    // Stays open to the end, because SQLite checkpoints the log by itself when the last connection
    // closes.
    Preferences prefs(file);
    prefs.SetInt("volume", 7);
    ASSERT_TRUE(prefs.Save().Ok());
    // Without its log the database file holds only what was checkpointed.
    fs::copy_file(file, copy);
    EXPECT_FALSE(Preferences(copy).HasKey("volume")) << "committed to the log only";
    // copy_file throws if its target exists, so the first copy has to go.
    fs::remove(copy);
    ASSERT_TRUE(prefs.Checkpoint().Ok());
    fs::copy_file(file, copy);
    EXPECT_EQ(Preferences(copy).GetInt("volume"), 7);
}
