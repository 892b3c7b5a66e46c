// Half an hour of the first clinic, headless on a fresh data folder: its patients idle at the ward's
// places between their bed's cycles, walking its tour to the look out of its door, and the scene's filters,
// clips and props load without a complaint. (The clinic has no cleaner yet to push the clothes trolley.)

#include <gtest/gtest.h>

#include <string>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(HeadlessPlaces, PatientsIdleAtTheWardsPlacesBetweenTheirBedsCycles) {
    bw::test::TempFolder folder;
    const bw::test::GameRun run = bw::test::RunGame(
        BW_GAME_EXECUTABLE, {"--headless", "--game-seconds", "1800", "--data-dir", folder.Path().string()});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_GT(Count(run.log, " interact with Idle"), 0u) << "nobody idled at a place";
    EXPECT_GT(Count(run.log, " interact with Door"), 0u) << "nobody walked the ward's tour to its stop";
    for (const char* complaint :
         {" named '", "Exception occured", "without start event", "did not reach Idle"})
        EXPECT_EQ(Count(run.log, complaint), 0u) << complaint;
}

}  // namespace
