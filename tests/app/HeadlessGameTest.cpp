// The game as a player starts it: headless on a fresh data folder it composes the whole start-up chain,
// writes the records start-up changed and nothing else, and a second run loads them.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status = -1;
    std::string log;
};

GameRun Play(const fs::path& folder) {
    const std::string command = std::string(BW_GAME_EXECUTABLE) +
                                " --headless --game-seconds 30 --data-dir '" + folder.string() + "' 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.log.append(buffer.data(), n);
    run.status = pclose(pipe);
    return run;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(HeadlessGame, ComposesTheChainWritesWhatStartUpChangedAndLoadsItAgain) {
    bw::test::TempFolder folder;
    const GameRun first = Play(folder.Path());
    ASSERT_EQ(first.status, 0) << first.log;
    for (const char* stage : {"The SDK is initialized", "The configuration tables and the storage are ready",
                              "The remote balance scope is built", "The controller scope is created",
                              "The controller scope is built"}) {
        EXPECT_EQ(Count(first.log, stage), 1u) << stage;
    }
    EXPECT_LT(first.log.find("Time synced"), first.log.find("The controller scope is built"))
        << "the time server answers within the run";
    for (const char* written : {"RemoteBalance.slot", "Trade.slot", "Time.slot"})
        EXPECT_TRUE(fs::exists(folder / written)) << written;
    for (const char* untouched : {"Tutorial.slot", "Purchases.slot", "Locations.slot"})
        EXPECT_FALSE(fs::exists(folder / untouched)) << untouched;

    const GameRun second = Play(folder.Path());
    ASSERT_EQ(second.status, 0) << second.log;
    for (const char* loaded : {"RemoteBalance.slot", "Trade.slot", "Time.slot"})
        EXPECT_EQ(Count(second.log, "loading " + (folder / loaded).string()), 1u) << loaded;
}

}  // namespace
