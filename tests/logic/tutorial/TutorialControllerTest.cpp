/*
 * Checks how lessons are started, finished and remembered. Starting a lesson gives a handle that
 * stays active until it is passed to Finish, and the names of finished lessons are kept in the
 * slot, which the controller refers to but does not own. The last test takes that slot through
 * real storage in a temporary folder to show that progress outlives the controller and the
 * storage.
 */
#include "logic/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/persistence/LocalDistributor.h"
#include "foundation/persistence/Storage.h"
#include "support/TempFolder.h"

using namespace bw;

namespace {

class TutorialControllerTest : public testing::Test {
protected:
    TutorialControllerTest() {
        onFinished = tutorial.OnFinished.Subscribe(
            [this](const std::string& name, int skips) { finished.emplace_back(name, skips); });
    }

    TutorialSlot slot;
    TutorialController tutorial{slot};
    // Lesson name and number of skips for each finish that was announced.
    std::vector<std::pair<std::string, int>> finished;
    engine::Subscription onFinished;
};

TEST_F(TutorialControllerTest, ALessonFinishesOnceAndIsNotStartableAfterwards) {
    auto first = tutorial.TryStart("Intro");
    auto second = tutorial.TryStart("Intro");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "two handles of one lesson are two entries";
    EXPECT_EQ(tutorial.ActiveCount(), 2u);

    tutorial.Finish(first, 2);
    // The lesson is already finished, so this only gives up the second handle: no second name in
    // the slot, no second event, and the skips stay at the 2 of the first finish.
    tutorial.Finish(second, 0);
    EXPECT_EQ(slot.FinishedScenarios, std::vector<std::string>{"Intro"});
    EXPECT_EQ(finished, (std::vector<std::pair<std::string, int>>{{"Intro", 2}}));
    EXPECT_EQ(tutorial.ActiveCount(), 0u);

    EXPECT_TRUE(tutorial.IsFinished("Intro"));
    EXPECT_FALSE(tutorial.IsStartable("Intro"));
    EXPECT_FALSE(tutorial.IsFinished("intro")) << "names compare as exact texts";
    // A finished lesson gives no handle and leaves no active entry behind.
    EXPECT_EQ(tutorial.TryStart("Intro"), nullptr);
    EXPECT_EQ(tutorial.ActiveCount(), 0u);
}

TEST_F(TutorialControllerTest, StartAnnouncesTheLesson) {
    std::vector<std::string> started;
    auto onStarted = tutorial.OnStarted.Subscribe([&](const std::string& name) { started.push_back(name); });
    tutorial.Start("Shop");
    EXPECT_EQ(started, std::vector<std::string>{"Shop"});
}

TEST(TutorialProgress, FinishedLessonsSurviveARestart) {
    // Lives outside the loop, so the second pass opens the folder the first one wrote.
    test::TempFolder saves;
    // Each pass builds a new storage and controller with equal settings: the first finishes two
    // lessons and saves, the second can know of them only from the folder.
    for (int run = 1; run <= 2; ++run) {
        Storage storage;
        storage.securityKey = "tutorial-test";
        storage.initializationVector = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        storage.security = 0;
        storage.Load();
        storage.InitBegin()
            .AddSlot<TutorialSlot>([] { return std::make_unique<TutorialSlot>(); })
            .AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", saves.Path()))
            .InitEnd();
        TutorialController tutorial(*storage.Get<TutorialSlot>());
        if (run == 1) {
            tutorial.Finish(tutorial.TryStart("Intro"), 0);
            tutorial.Finish(tutorial.TryStart("Shop"), 1);
            // Saves explicitly, as the storage goes out of scope at the end of this pass.
            storage.SaveNow();
        } else {
            EXPECT_TRUE(tutorial.IsFinished("Intro"));
            EXPECT_TRUE(tutorial.IsFinished("Shop"));
            // The order of finishing is kept as well.
            EXPECT_EQ(storage.Get<TutorialSlot>()->FinishedScenarios,
                      (std::vector<std::string>{"Intro", "Shop"}));
        }
    }
    EXPECT_TRUE(std::filesystem::exists(saves / "Tutorial.slot"));
}

}  // namespace
