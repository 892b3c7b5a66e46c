/*
 * Runs the save storage on real temporary folders and checks what reaches the disk, the dirty bits
 * and the log. Most tests start a game run, change slots, advance the loop until a periodic pass
 * is due, wait for the writer and read the files back. That wait matters, because a pass may still
 * be writing when the loop returns. Failure tests put damaged files, a device that cannot be
 * opened or a file size limit in the way and expect the slot to stay dirty or an older copy to
 * survive. The settings tests at the end check that unusable settings stop the set-up before
 * anything is saved.
 */
#include "foundation/persistence/Storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <stdlib.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/LocalDistributor.h"
#include "foundation/persistence/StorageSettingsError.h"
#include "foundation/persistence/TestSlots.h"
#include "support/LoopFixture.h"

using namespace bw;
using namespace bw::test;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, because a stream that did not open is at its end at
// once. A content check on an absent file therefore fails as an ordinary expectation.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is complete for whoever reads it next.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// One run of the game's save storage on a folder: JSON files (readable in failures), the test kinds, one
// local target with a period of 1 s.
struct GameRun {
    // The settings must be in place before Load reads them, and Load must come before InitBegin.
    // Without an explicit InitEnd the storage is still initialized once the chain is over, as the
    // first test asserts. The suffix "slot" gives the same file names as ".slot" in other tests.
    explicit GameRun(const fs::path& folder, bool secure = false,
                     LocalDistributor::BusyPass busyPass = LocalDistributor::BusyPass::Wait) {
        storage.securityKey = SecurityText;
        storage.initializationVector = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        storage.security = secure ? 1 : 0;
        storage.Load();
        storage.InitBegin()
            .AddSlot<ProfileSlot>([] { return std::make_unique<ProfileSlot>(); })
            .AddSlot<PlaceSlot>([](const std::string&) { return std::make_unique<PlaceSlot>(); })
            .AddDistributor(std::make_unique<LocalDistributor>(1.0, "slot", folder, busyPass));
    }
    ProfileSlot& Profile() { return *storage.Get<ProfileSlot>(); }
    // Runs the loop and waits for the files of a pass under way.
    void RunFor(double seconds) {
        // The loop goes first: settling before it would miss a pass that begins in the last
        // frames. Tests that need a pass still under way call the loop directly instead.
        loop.RunFor(seconds);
        Settle();
    }
    void Settle() { storage.Distributors()[0]->Flush(); }
    // Counts passes, not slots: a pass over many slots adds one entry, and a pass that finds
    // nothing dirty adds none.
    size_t Saves() const { return log->Count(LogLevel::Debug, "slots are saved"); }

    // The order of these members matters. The log is built first and destroyed last, so it
    // captures the storage from its set-up to its end, and the loop outlives the storage that runs
    // on it.
    engine::ScopedCapture log;
    LoopFixture loop;
    Storage storage;
};

TEST(LocalStorage, FirstRunWritesOnlyWhatChangesOncePerPeriodThroughABuffer) {
    TempFolder folder;
    GameRun run(folder.Path());
    ASSERT_TRUE(run.storage.IsInitialized());
    EXPECT_TRUE(run.log->Contains(LogLevel::Information, "Progress distributing is started for: Primary"));
    EXPECT_EQ(run.storage.GetState()->Slots().size(), 1u);
    run.RunFor(2.5);
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "nothing was dirty";

    run.Profile().startVersion.SetValue("1");
    // The change is made at 2.5 s and the next pass is due at about 3 s. Nothing is saved when
    // this call returns, and the 0.6 s after it bring the one save.
    run.RunFor(0.5);
    EXPECT_EQ(run.Saves(), 0u) << "written with the next pass, not at once";
    run.RunFor(0.6);
    EXPECT_EQ(run.Saves(), 1u);
    EXPECT_TRUE(fs::exists(folder / "Profile.slot"));
    // The first write has no earlier target to keep, hence no backup.
    EXPECT_FALSE(fs::exists(folder / "Profile.backup"));
    EXPECT_FALSE(fs::exists(folder / "Profile.buffer"));

    // Changes every frame are written once per period; the previous version becomes the backup.
    for (int frame = 0; frame < 120; ++frame) {
        // visits is a plain member, so each frame has to mark the slot by hand.
        run.Profile().visits = frame;
        run.Profile().SetDirty();
        run.loop.Frame();
    }
    run.Settle();
    // One save from before plus two for the 120 frames: the passes set the pace, not the number of
    // changes.
    EXPECT_EQ(run.Saves(), 3u);
    EXPECT_NE(Read(folder / "Profile.backup").find("\"startVersion\": \"1\""), std::string::npos);
    run.storage.Get<PlaceSlot>("ward")->level.SetValue(2);
    run.RunFor(1.0);
    // A named slot is stored under kind and name, a unique one under its kind alone.
    EXPECT_TRUE(fs::exists(folder / "Place_ward.slot"));
}

TEST(LocalStorage, ASecondRunLoadsWhatTheFirstSavedInBothForms) {
    for (const bool secure : {false, true}) {
        TempFolder folder;
        {
            // The inner scope ends the first run before the second one opens the same folder.
            GameRun first(folder.Path(), secure);
            first.Profile().startVersion.SetValue("first");
            first.Profile().owned.Add(std::make_shared<ReactiveValue<std::string>>("ward"));
            first.storage.Get<PlaceSlot>("ward")->level.SetValue(7);
            first.RunFor(1.1);
        }
        // A leftover buffer of an interrupted write is never read.
        WriteText(folder / "Profile.buffer", R"({"startVersion": "torn"})");
        GameRun second(folder.Path(), secure);
        EXPECT_EQ(second.Profile().startVersion.Value(), "first");
        EXPECT_EQ(second.Profile().owned.Count(), 2);
        // The count must be checked before "ward" is asked for, since Get creates a missing slot
        // and would hide a file that was not loaded.
        ASSERT_EQ(second.storage.GetState()->Slots().size(), 2u);
        EXPECT_EQ(second.storage.Get<PlaceSlot>("ward")->level.Value(), 7);
        // The first byte tells the two forms apart: 0x5D, which is ']', leads the encrypted one,
        // and JSON text begins with '{'.
        EXPECT_EQ(static_cast<uint8_t>(Read(folder / "Profile.slot")[0]), secure ? 0x5D : '{');
    }
}

TEST(LocalStorage, AnUnreadableTargetIsReplacedByItsBackupWhichIsKept) {
    TempFolder folder;
    WriteText(folder / "Profile.backup", R"({"#": 0, "startVersion": "good", "owned": ["home", "ward"]})");
    // The read fails at "visits", after "startVersion" and "owned" were accepted, so values from a
    // half-finished read would show up in the checks below.
    WriteText(folder / "Profile.slot",
              R"({"#": 0, "startVersion": "half", "owned": ["home"], "visits": "x"})");
    GameRun run(folder.Path());
    EXPECT_TRUE(run.log->Contains(LogLevel::Exception, "occurred while deserializing Profile"));
    EXPECT_EQ(run.Profile().startVersion.Value(), "good");
    EXPECT_EQ(run.Profile().owned.Count(), 2)
        << "read into a fresh slot: nothing of the failed read, no seed twice";
    // Loading the list marked the slot dirty: the next passes write it, and the good backup stays.
    run.Profile().startVersion.SetValue("newer");
    // An ordinary write turns the previous target into the backup. After a fallback that would
    // replace the good copy, so "good" has to survive the passes that write "newer" and "newest".
    run.RunFor(2.1);
    run.Profile().startVersion.SetValue("newest");
    run.RunFor(1.0);
    EXPECT_NE(Read(folder / "Profile.slot").find("newest"), std::string::npos);
    EXPECT_NE(Read(folder / "Profile.backup").find("good"), std::string::npos);
}

TEST(LocalStorage, AFailedWriteKeepsTheTargetAndTheSlotDirty) {
    TempFolder folder;
    GameRun run(folder.Path());
    run.Profile().startVersion.SetValue("saved");
    run.storage.Get<PlaceSlot>("ward")->level.SetValue(1);
    run.RunFor(1.1);
    const std::string saved = Read(folder / "Profile.slot");

    run.Profile().startVersion.SetValue("\xC3");  // the serializer refuses it
    run.storage.Get<PlaceSlot>("ward")->level.SetValue(2);
    run.RunFor(1.0);
    EXPECT_EQ(Read(folder / "Profile.slot"), saved);
    // Bit 0 is the one that this run's single target clears after a successful write. While it
    // stays set, each pass tries the slot again.
    EXPECT_TRUE(run.Profile().IsDirty(0));
    EXPECT_NE(Read(folder / "Place_ward.slot").find("2"), std::string::npos) << "the other slot is written";
    run.Profile().startVersion.SetValue("mended");
    run.RunFor(1.0);
    EXPECT_NE(Read(folder / "Profile.slot").find("mended"), std::string::npos) << "retried";
}

// The slot fails the same way on every pass while it holds the text: the log says so once, and once
// again when the slot is written after all; a later failure is reported anew.
TEST(LocalStorage, ASlotThatCannotBeWrittenIsReportedOnceUntilItIsWrittenAgain) {
    TempFolder folder;
    GameRun run(folder.Path());
    const auto reports = [&run] {
        return run.log->Count(LogLevel::Exception, "occurred while serializing Profile");
    };
    const auto recoveries = [&run] {
        return run.log->Count(LogLevel::Information, "Profile can be serialized again");
    };
    // A lone 0xC3 begins a two-byte UTF-8 sequence that has no second byte, so the text is not
    // valid UTF-8 and cannot become JSON.
    run.Profile().startVersion.SetValue("\xC3");
    run.RunFor(3.1);
    EXPECT_EQ(reports(), 1u) << "three passes, one report";
    EXPECT_EQ(recoveries(), 0u);
    EXPECT_TRUE(run.Profile().IsDirty(0));

    run.Profile().startVersion.SetValue("mended");
    run.RunFor(1.0);
    // A second good write follows the recovery. It brings the saves to two, while the recovery
    // message must stay at one.
    run.Profile().visits = 4;
    run.Profile().SetDirty();
    run.RunFor(1.0);
    EXPECT_EQ(recoveries(), 1u) << "said once, not on every later pass";
    EXPECT_EQ(run.Saves(), 2u);

    run.Profile().startVersion.SetValue("\xC3 again");
    run.RunFor(2.0);
    // The count covers the whole run: one report from the first three passes and one from the two
    // passes after the recovery.
    EXPECT_EQ(reports(), 2u);
}

TEST(LocalStorage, AFailingHandOverListenerDoesNotStopSaving) {
    TempFolder folder;
    engine::ScopedCapture log;
    LoopFixture loop;
    Storage storage;
    storage.securityKey = SecurityText;
    storage.initializationVector = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    storage.security = 0;
    storage.Load();
    // The listener has to be in place before the set-up hands the states over. GameRun completes
    // the set-up in its constructor, which is why the storage is built by hand here.
    storage.OnStatesChanged().AddListener(Listener<const std::vector<State*>&>(
        [](const std::vector<State*>&) { throw std::runtime_error("boom"); }));
    storage.InitBegin()
        .AddSlot<ProfileSlot>([] { return std::make_unique<ProfileSlot>(); })
        .AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", folder.Path()))
        .InitEnd();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "occured"));
    storage.Get<ProfileSlot>()->visits = 5;
    storage.Get<ProfileSlot>()->SetDirty();
    loop.RunFor(1.1);
    storage.Distributors()[0]->Flush();
    EXPECT_TRUE(fs::exists(folder / "Profile.slot"));
    // A storage that has been set up refuses a second set-up.
    EXPECT_THROW(storage.InitBegin(), std::logic_error);
}

TEST(LocalStorage, LeavingTheForegroundWritesAtOnce) {
    TempFolder folder;
    GameRun run(folder.Path());
    auto& application = run.loop.loop.Application();
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    // The cases follow one another on the same application, which stays unfocused while it is
    // paused and then quits.
    const std::vector<Case> cases = {
        {"focus lost", [&] { application.SetFocus(false); }},
        {"paused", [&] { application.SetPaused(true); }},
        {"quit", [&] { application.OnQuit.Raise(); }},
    };
    int visits = 0;
    for (const auto& c : cases) {
        // The number grows with each case, 1, 2, 3, so the file left by the case before cannot
        // pass for a new write.
        run.Profile().visits = ++visits;
        run.Profile().SetDirty();
        // No frame runs between the change and the check, and nothing settles the writer: the
        // event itself must start the write and wait until the file is complete.
        c.leave();
        EXPECT_NE(Read(folder / "Profile.slot").find("\"visits\": " + std::to_string(visits)),
                  std::string::npos)
            << c.name;
    }
}

// Frames far faster than the device: passes come due while the files of the one before are still written
// (forty slots, each flushed to the device) and are skipped. Whatever was skipped stays dirty and is
// written later, and leaving the foreground still waits for every file.
TEST(LocalStorage, APassThatFindsTheWriterBusyLeavesItsSlotsForALaterOne) {
    TempFolder folder;
    GameRun run(folder.Path(), false, LocalDistributor::BusyPass::Skip);
    constexpr int Places = 40;
    for (int second = 1; second <= 10; ++second) {
        for (int place = 0; place < Places; ++place)
            run.storage.Get<PlaceSlot>("p" + std::to_string(place))->level.SetValue(second);
        // The loop is called directly, because RunFor of the run would wait for the writer each
        // second and no pass would find it busy.
        run.loop.RunFor(1.0);
    }
    const size_t passes = run.Saves();
    // Ten seconds with a period of 1 s allow ten passes at most; each skipped one lowers the
    // count.
    EXPECT_LE(passes, 10u);
    // This makes sure that one slot is dirty on quitting, so the last pass has something to write
    // and the number of saves must grow.
    run.storage.Get<PlaceSlot>("p0")->level.SetValue(99);
    run.loop.loop.Application().OnQuit.Raise();
    for (int place = 0; place < Places; ++place) {
        const std::string name = "p" + std::to_string(place);
        EXPECT_FALSE(run.storage.Get<PlaceSlot>(name)->IsDirty(0)) << name;
        // Files must hold the value of the last second, 10, and p0 the later 99. A skipped slot
        // that was forgotten would still show a number from 1 to 9.
        EXPECT_NE(Read(folder / ("Place_" + name + ".slot")).find(place == 0 ? "99" : "10"),
                  std::string::npos)
            << name;
    }
    EXPECT_GT(run.Saves(), passes);
}

TEST(LocalStorage, CraftedFilesDoNotCrashTheLoader) {
    TempFolder folder;
    const SlotCipher cipher(SecurityText, FixtureIv());
    // Covers an empty file, the encrypted marker with nothing or nonsense behind it, JSON that is
    // cut off or is not an object, a member of the wrong type, and a version too large for 32
    // bits.
    const std::vector<std::string> contents = {
        "",  "]",     "]0123456789abcdef0123", "\x5D\xFF\xFF\xFF\xFF",
        "{", "[1,2]", R"({"level": "x"})",     R"({"#": 99999999999})"};
    for (size_t i = 0; i < contents.size(); ++i)
        WriteText(folder / ("Place_" + std::to_string(i) + ".slot"), contents[i]);
    auto lying = BsonConverter::ToBson({{"level", 1}});
    // A BSON document begins with its length in little-endian order. The changed byte claims 127
    // bytes, far more than one field takes. The document is encrypted with the right key
    // afterwards, so the wrong length reaches the BSON reader instead of failing in decryption.
    lying[0] = 0x7F;
    const auto encrypted = cipher.Encrypt(lying);
    WriteText(folder / "Place_lying.slot", "]" + std::string(encrypted.begin(), encrypted.end()));
    WriteText(folder / "Unknown.slot", "{}");
    GameRun run(folder.Path());
    EXPECT_TRUE(run.storage.IsInitialized());
    // The one slot is the unique Profile, which exists without a file.
    EXPECT_EQ(run.storage.GetState()->Slots().size(), 1u) << "no crafted file became a slot";
    EXPECT_TRUE(run.log->Contains(LogLevel::Exception, "Slot (Unknown)Unknown cannot be deserialized"));
}

// A device that does not function: the slave side of a pseudo-terminal that was never unlocked refuses to
// be opened with EIO, so a buffer or target path linked to it fails as a broken device would.
class BrokenDevice {
public:
    BrokenDevice() : master(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master < 0 || grantpt(master) != 0) throw std::runtime_error("no pseudo-terminal");
        // ptsname returns a buffer that a later call may overwrite, so the name is copied into the
        // member.
        path = ptsname(master);
    }
    ~BrokenDevice() { close(master); }
    // A copy would close the same descriptor a second time.
    BrokenDevice(const BrokenDevice&) = delete;
    BrokenDevice& operator=(const BrokenDevice&) = delete;
    // Creating a link throws if the name is already taken, so a test must remove an existing file
    // first.
    void LinkFrom(const fs::path& file) const { fs::create_symlink(path, file); }

private:
    int master;
    fs::path path;
};

TEST(LocalStorage, ADeviceFailureWritesTheTargetInPlace) {
    TempFolder folder;
    BrokenDevice device;
    GameRun run(folder.Path());
    run.Profile().startVersion.SetValue("first");
    run.RunFor(1.1);
    ASSERT_TRUE(fs::exists(folder / "Profile.slot"));

    device.LinkFrom(folder / "Profile.buffer");
    run.Profile().startVersion.SetValue("second");
    run.RunFor(1.0);
    // The write in place counts as a full success: the bit is cleared, the pass is logged as a
    // save and no error appears.
    EXPECT_FALSE(run.Profile().IsDirty(0));
    EXPECT_EQ(run.Saves(), 2u);
    EXPECT_NE(Read(folder / "Profile.slot").find("second"), std::string::npos) << "written in place";
    EXPECT_FALSE(fs::exists(folder / "Profile.backup")) << "without a backup";
    EXPECT_EQ(run.log->Count(LogLevel::Error), 0u);

    // The target fails too: the second failure is logged, then the first, and the slot stays dirty.
    fs::remove(folder / "Profile.slot");
    device.LinkFrom(folder / "Profile.slot");
    run.Profile().startVersion.SetValue("third");
    run.RunFor(1.0);
    EXPECT_TRUE(run.Profile().IsDirty(0));
    std::vector<std::string> errors;
    for (const auto& entry : run.log->Entries())
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    ASSERT_EQ(errors.size(), 2u);
    // Position 0 means that the message begins with this text. The target's failure comes first,
    // then the buffer's that led to it.
    EXPECT_EQ(errors[0].find("cannot create '" + (folder / "Profile.slot").string()), 0u) << errors[0];
    EXPECT_EQ(errors[1].find("cannot create '" + (folder / "Profile.buffer").string()), 0u) << errors[1];
}

// The encrypted form is encrypted on the writer's thread: a file written in place on the main thread after
// a device failure holds those encrypted bytes too.
TEST(LocalStorage, AnEncryptedTargetWrittenInPlaceIsReadBack) {
    TempFolder folder;
    BrokenDevice device;
    {
        GameRun run(folder.Path(), true);
        // The link is made after the set-up and before the first pass, so the very first write
        // already has to go in place.
        device.LinkFrom(folder / "Profile.buffer");
        run.Profile().startVersion.SetValue("in place");
        run.RunFor(1.1);
        EXPECT_FALSE(run.Profile().IsDirty(0));
    }
    // Removes the link itself, not the device it points to.
    fs::remove(folder / "Profile.buffer");
    GameRun second(folder.Path(), true);
    EXPECT_EQ(second.log->Count(LogLevel::Exception), 0u);
    EXPECT_EQ(second.Profile().startVersion.Value(), "in place");
}

TEST(LocalStorage, ASlotChangedWhileItsFileIsWrittenStaysDirty) {
    TempFolder folder;
    GameRun run(folder.Path());
    run.Profile().startVersion.SetValue("written");
    run.loop.RunFor(1.05);  // the pass begins; its file is under way
    run.Profile().startVersion.SetValue("changed meanwhile");
    run.Settle();
    EXPECT_EQ(run.Saves(), 1u);
    EXPECT_TRUE(run.Profile().IsDirty(0));
    // The file holds the value from the start of the pass. Clearing the bit when that write ends
    // would lose the later change, so the slot must stay dirty for the next pass.
    EXPECT_NE(Read(folder / "Profile.slot").find("\"written\""), std::string::npos);
    run.RunFor(1.05);
    EXPECT_FALSE(run.Profile().IsDirty(0));
    EXPECT_NE(Read(folder / "Profile.slot").find("changed meanwhile"), std::string::npos);
}

TEST(LocalStorage, TheLoadedStateWaitsForSomeoneToTakeIt) {
    TempFolder folder;
    engine::ScopedCapture log;
    LoopFixture loop;
    SlotsFactory factory(0);
    factory.Register<ProfileSlot>([] { return std::make_unique<ProfileSlot>(); });
    JsonSlotSerializer serializer(SecurityText, FixtureIv());
    LocalDistributor target(1.0, ".slot", folder.Path());
    target.SetState(std::make_unique<State>(factory, serializer, &target));
    target.Start();
    // Nobody listens during these frames. The state is loaded all the same and is kept for the
    // first listener.
    loop.Frames(3);
    EXPECT_TRUE(log->Contains(LogLevel::Information, "state is loaded"));
    int handedOver = 0;
    target.OnStateLoaded().AddListener(Listener<State*>([&](State* state) {
        EXPECT_EQ(state, target.GetState());
        ++handedOver;
    }));
    // Adding a listener does not call it. The next frame delivers the state, and later frames do
    // not repeat it.
    EXPECT_EQ(handedOver, 0);
    loop.Frame();
    EXPECT_EQ(handedOver, 1);
    loop.Frames(3);
    EXPECT_EQ(handedOver, 1);

    // Started again before anyone listens: the waiting loop ends with its warning.
    LocalDistributor unheard(1.0, ".slot", folder.Path());
    unheard.SetState(std::make_unique<State>(factory, serializer, &unheard));
    unheard.Start();
    // The second start finds the first loop still waiting for a listener. That loop must end, or
    // two of them would serve one target.
    unheard.Start();
    loop.Frame();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "LocalDistributor: loop is stopped: "));
}

// A full disk: the process may not write files beyond a few bytes (RLIMIT_FSIZE), in a child so that the
// limit and its SIGXFSZ stay there.
TEST(LocalStorage, AFullDiskKeepsTheSlotDirtyAndRetries) {
    TempFolder folder;
    // Expectations that fail in the child would not reach the parent's test run, so the child
    // counts its failed checks and returns the number as its exit code.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process. When it is ignored, the write that goes past the
        // limit fails with an error that the storage can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        int failures = 0;
        {
            GameRun run(folder.Path());
            int errors = 0;
            run.storage.OnError().AddListener(Listener<Distributor::Error>([&](Distributor::Error error) {
                if (error == Distributor::Error::OutOfMemory) ++errors;
            }));
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered. With the hard limit unchanged, the process may raise
            // it again for the recovery. The text below has 29 characters, so even without its
            // JSON around it the file would exceed 16 bytes.
            const rlimit full{16, limit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
            run.Profile().startVersion.SetValue("needs more than sixteen bytes");
            run.RunFor(2.1);
            // Two passes fit into 2.1 s and each raises the error for listeners, although the log
            // mentions it once.
            if (errors != 2 || !run.Profile().IsDirty(0) || fs::exists(folder / "Profile.slot")) ++failures;
            // The write path stays quiet; the storage's error listener says it once, not once per pass.
            if (run.log->Count(LogLevel::Error) != 1 || !run.log->Contains(LogLevel::Error, "disk is full"))
                ++failures;
            setrlimit(RLIMIT_FSIZE, &limit);
            run.RunFor(1.0);
            if (run.Profile().IsDirty(0) ||
                Read(folder / "Profile.slot").find("sixteen") == std::string::npos)
                ++failures;
            if (run.log->Count(LogLevel::Information, "Saving works again") != 1) ++failures;
            run.Profile().visits = 3;
            run.Profile().SetDirty();
            run.loop.RunFor(1.0);
            if (run.log->Count(LogLevel::Information, "Saving works again") != 1) ++failures;
        }
        // _exit leaves without the test framework's own shutdown, which belongs to the parent. The
        // run has already been destroyed at the end of the scope above.
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so this has to be checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A damaged storage settings file: the game cannot save, so the set-up refuses to go on and says which
// file and which setting.
TEST(StorageSettings, UnusableSettingsStopTheSetUpNamingTheFileAndTheSetting) {
    struct Case {
        const char* name;
        const char* json;  // nullptr: the file is a folder
        const char* setting;
    };
    // A block of the cipher takes 32 hexadecimal digits; "0f1e" has four. The setting is empty
    // where the failure is not tied to a named one, as for null or a folder.
    const std::vector<Case> cases = {
        {"short vector", R"({"$type": "Storage", "initializationVector": "0f1e"})", "initializationVector"},
        {"not hexadecimal",
         R"({"$type": "Storage", "initializationVector": "zz1e2d3c4b5a69788796a5b4c3d2e1f0"})",
         "initializationVector"},
        {"negative version",
         R"({"$type": "Storage", "version": -1, "initializationVector": "0f1e2d3c4b5a69788796a5b4c3d2e1f0"})",
         "version"},
        {"vector of the wrong type", R"({"$type": "Storage", "initializationVector": null})", ""},
        {"a folder", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        fs::create_directories(root / "Game/Foundation");
        if (c.json) {
            WriteText(root / "Game/Foundation/Storage.json", c.json);
        } else {
            fs::create_directory(root / "Game/Foundation/Storage.json");
        }
        engine::TypeRegistry types;
        types.Register<Storage>("Storage").Base<engine::Asset>();
        engine::AssetDatabase assets(root.Path(), types);
        engine::ScopedCapture log;
        // The error is caught by hand because its file and setting are checked as well as its
        // type.
        try {
            Storage::Require(assets, "Game/Foundation/Storage");
            ADD_FAILURE() << "no error";
        } catch (const StorageSettingsError& error) {
            EXPECT_EQ(error.File(), "Game/Foundation/Storage.json");
            EXPECT_EQ(error.Setting(), c.setting);
        }
    }
}

TEST(StorageSettings, ASetUpRefusedOnceIsRefusedAgainNotRunWithoutASerializer) {
    Storage storage;
    storage.initializationVector = "bad";
    // The caller may swallow this error and carry on. InitBegin must then refuse with the same
    // type instead of continuing with settings that did not load.
    EXPECT_THROW(storage.Load(), StorageSettingsError);
    EXPECT_THROW(storage.InitBegin(), StorageSettingsError);
}

}  // namespace

// Bits of `security` outside Always mean nothing (only Release decides the form): the set-up goes on and
// says so, naming the file.
TEST(StorageSettings, SecurityBitsOutsideAlwaysAreAWarningNamingTheFile) {
    // Bit 1 selects the encrypted form, and values above 7 have bits outside Always. So 8 is plain
    // with a warning, 9 encrypted with a warning, and 7 and 1 are encrypted without one.
    for (const int security : {8, 9, 7, 1}) {
        SCOPED_TRACE(security);
        TempFolder root;
        fs::create_directories(root / "Game/Foundation");
        WriteText(
            root / "Game/Foundation/Storage.json",
            R"({"$type": "Storage", "initializationVector": "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "security": )" +
                std::to_string(security) + "}");
        engine::TypeRegistry types;
        types.Register<Storage>("Storage").Base<engine::Asset>();
        engine::AssetDatabase assets(root.Path(), types);
        engine::ScopedCapture log;
        const auto storage = Storage::Require(assets, "Game/Foundation/Storage");
        EXPECT_EQ(storage->UseSecureSerialization(), (security & 1) != 0);
        EXPECT_EQ(log->Contains(LogLevel::Warning, "Game/Foundation/Storage.json: security " +
                                                       std::to_string(security) + " has bits outside Always"),
                  security > 7);
    }
}
