// Half an hour of the first clinic, headless on a fresh data folder: its patients idle at the places of
// the ward and the visiting room between their treatments, the cleaner pushes the clothes trolley to the
// laundry's door, and the scene's filters, clips and props load without a complaint.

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

TEST(HeadlessPlaces, PatientsIdleAtPlacesAndTheCleanerPushesTheTrolley) {
    bw::test::TempFolder folder;
    const bw::test::GameRun run = bw::test::RunGame(
        BW_GAME_EXECUTABLE, {"--headless", "--game-seconds", "1800", "--data-dir", folder.Path().string()});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_GT(Count(run.log, " interact with Idle"), 0u) << "nobody idled at a place";
    EXPECT_GE(Count(run.log, " move ClothCart"), 1u) << "the trolley was never pushed";
    for (const char* complaint :
         {" named '", "Exception occured", "without start event", "did not reach Idle"})
        EXPECT_EQ(Count(run.log, complaint), 0u) << complaint;
}

}  // namespace
