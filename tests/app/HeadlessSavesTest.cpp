// The game's save loop in its own host: a second run loads what the first saved, and killing the game at
// any moment of its save loop never leaves a slot that cannot be loaded or that is older than one save
// period. The test host keeps four probe slots ("SaveProbe_1" to "SaveProbe_4") in the game's storage,
// whose "frames" member grows by one every frame.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/Slot.h"
#include "foundation/persistence/TestSlots.h"
#include "support/GameProcess.h"
#include "support/GameSlotFiles.h"

using namespace bw;
namespace fs = std::filesystem;

namespace {

// The probe slot, as its files hold it.
class SaveProbeSlot final : public Slot {
public:
    ReactiveValue<int64_t> Frames;
    ReactiveValue<std::string> Notes;
    void Fields(engine::FieldVisitor& v) override {
        v("frames", Frames);
        v("notes", Notes);
    }
};
constexpr int Probes = 4;
// Frames per save period: the headless game runs 60 frames per second of its manual clock.
constexpr int64_t FramesPerPeriod = 60;

using test::GameSerializer;
using test::ReadFile;

// The probe's frame count, from its target or else its backup; nothing when neither can be read.
std::optional<int64_t> LoadProbe(JsonSlotSerializer& serializer, const fs::path& folder, int index) {
    for (const char* extension : {".slot", ".backup"}) {
        const fs::path file = folder / ("SaveProbe_" + std::to_string(index) + extension);
        if (!fs::exists(file)) continue;
        SaveProbeSlot slot;
        if (serializer.Deserialize(ReadFile(file), slot, false)) return slot.Frames.Value();
    }
    if (!fs::exists(folder / ("SaveProbe_" + std::to_string(index) + ".slot"))) return int64_t(0);
    return std::nullopt;
}

// The host, headless, with the probes, its services unreachable.
struct Game : test::GameProcess {
    Game(const fs::path& folder, std::vector<std::string> extra)
        : GameProcess(BW_SAVE_PROBE_EXECUTABLE, Arguments(folder, std::move(extra))) {}
    static std::vector<std::string> Arguments(const fs::path& folder, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--data-dir", folder.string(), "--services-url",
                                         "http://127.0.0.1:9"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
};

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(HeadlessSaves, ASecondRunLoadsWhatTheFirstSaved) {
    test::TempFolder folder;
    auto serializer = GameSerializer();
    for (int run = 1; run <= 2; ++run) {
        auto [status, log] = Game(folder.Path(), {"--frames", "90"}).Finish();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
        EXPECT_EQ(Count(log, "loading " + folder.Path().string()), run == 1 ? 0u : size_t(Probes));
        for (int i = 1; i <= Probes; ++i) {
            // Written at quit: every frame counted, and counting went on from what was loaded.
            EXPECT_EQ(LoadProbe(serializer, folder.Path(), i), 90 * run) << i;
        }
    }
    EXPECT_EQ(static_cast<uint8_t>(ReadFile(folder / "SaveProbe_1.slot")[0]), 0x5D)
        << "the asset asks for encryption";
}

// The log lines of a run, in order: those of the console begin with their level in brackets.
std::vector<std::string> LogLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("[")) lines.push_back(line);
    return lines;
}

// Whether a line begins with a UTC time to the millisecond and a blank: "2026-12-30T17:55:38.065Z ".
bool BeginsWithUtcTime(const std::string& line) {
    const std::string_view form = "dddd-dd-ddTdd:dd:dd.dddZ ";
    if (line.size() < form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        const char c = line[i];
        if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != form[i]) return false;
    }
    return true;
}

// The lines of the log file, each without the UTC time it begins with (every one has it); the debug lines,
// which the console leaves out, only when asked for.
std::vector<std::string> FileLogLines(const std::string& text, bool withDebug) {
    constexpr size_t StampLength = 25;
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!BeginsWithUtcTime(line)) continue;  // a stack's continuation
        std::string rest = line.substr(StampLength);
        if (withDebug || !rest.starts_with("[debug]")) lines.push_back(std::move(rest));
    }
    return lines;
}

TEST(HeadlessSaves, TheLogFileHoldsEveryLineOfTheRunAndAQuitIsNoWarning) {
    test::TempFolder folder;
    for (int run = 1; run <= 2; ++run) {
        auto [status, console] = Game(folder.Path(), {"--frames", "90"}).Finish();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << console;
        EXPECT_EQ(Count(console, "slots are saved"), 0u) << "the save passes are debug lines";
    }
    // Two runs appended to one file, each from its header line on.
    const auto all = FileLogLines(ReadFile(folder / "brightward.log"), true);
    const std::string header = "[info] GameHost: Brightward Lane ";
    std::vector<size_t> starts;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].starts_with(header)) starts.push_back(i);
    ASSERT_EQ(starts.size(), 2u) << ReadFile(folder / "brightward.log");
    EXPECT_EQ(starts[0], 0u);
    EXPECT_NE(
        all[0].find("starts: data folder '" + folder.Path().string() + "', headless, random seed 20261229"),
        std::string::npos)
        << all[0];
    EXPECT_GE(Count(ReadFile(folder / "brightward.log"), "[debug] LocalDistributor: "), 1u);

    auto [status, console] = Game(folder.Path(), {"--frames", "30"}).Finish();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << console;
    const auto lines = LogLines(console);
    ASSERT_FALSE(lines.empty());
    auto file = FileLogLines(ReadFile(folder / "brightward.log"), false);
    ASSERT_GE(file.size(), lines.size());
    file.erase(file.begin(), file.end() - static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_EQ(file, lines) << "shutdown lines included";
    EXPECT_TRUE(lines.front().starts_with(header)) << lines.front();
    EXPECT_EQ(lines.back(), "[info] LocalDistributor: loop is stopped: The operation was canceled.");
    // The test's services address is unreachable, so only the save target is asked to be quiet.
    EXPECT_EQ(Count(console, "[warning] LocalDistributor"), 0u) << console;
}

TEST(HeadlessSaves, KilledAtRandomMomentsEverySlotStillLoadsAndIsRecent) {
    test::TempFolder folder;
    auto serializer = GameSerializer();
    std::mt19937 random(20260301);
    std::uniform_int_distribution<int> milliseconds(40, 320);
    std::array<int64_t, Probes + 1> previous{};
    int buffersLeft = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const size_t passesBefore = Count(ReadFile(folder / "brightward.log"), "slots are saved");
        Game game(folder.Path(), {});
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
        ::kill(game.pid, SIGKILL);
        auto [status, log] = game.Finish();
        ASSERT_TRUE(WIFSIGNALED(status)) << log;
        // Passes that finished before the kill (the file keeps these debug lines, each written through at
        // once); the next one may have been under way.
        const auto passes = static_cast<int64_t>(
            Count(ReadFile(folder / "brightward.log"), "slots are saved") - passesBefore);
        for (int i = 1; i <= Probes; ++i) {
            const auto frames = LoadProbe(serializer, folder.Path(), i);
            ASSERT_TRUE(frames.has_value()) << "kill " << kill << ", probe " << i;
            EXPECT_GE(*frames, previous[i]) << "kill " << kill << ": a saved value went back";
            EXPECT_GE(*frames, previous[i] + (passes - 1) * FramesPerPeriod)
                << "kill " << kill << ", probe " << i << ": older than one save period (" << passes
                << " passes)";
            previous[i] = *frames;
            if (fs::exists(folder / ("SaveProbe_" + std::to_string(i) + ".buffer"))) ++buffersLeft;
        }
    }
    EXPECT_GT(previous[1], 0) << "the game never saved";
    RecordProperty("buffers_left_by_kills", buffersLeft);
}

}  // namespace
