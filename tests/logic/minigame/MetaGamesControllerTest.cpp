/*
 * Checks how a meta game run is carried and how finished levels are recorded in the slot. The
 * fixture counts the start, completion and first-ownership events of one controller over an empty
 * slot, and the tests compare those counts with the saved levels.
 */
#include "logic/minigame/MetaGamesController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace bw {
namespace {

struct Counts {
    int started = 0;
    int completed = 0;
    int owned = 0;
};

class MetaGamesControllerTest : public ::testing::Test {
protected:
    MetaGamesControllerTest() {
        subscriptions.push_back(controller.OnLevelStart.Subscribe([this] { ++counts.started; }));
        subscriptions.push_back(controller.OnLevelComplete.Subscribe([this] { ++counts.completed; }));
        subscriptions.push_back(controller.OnLevelOwned.Subscribe([this] { ++counts.owned; }));
    }

    MetaGamesSlot slot;
    MetaGamesController controller{slot};
    Counts counts;
    // Declared after the controller and the counts, so the callbacks are released before the
    // objects they touch.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(MetaGamesControllerTest, AFreshSaveOpensTheFirstLevel) {
    // The two numbers differ by one: this is the level open to play, while GetUnlockLevel gives
    // how many are recorded. An empty save has 0 recorded and level 1 open.
    EXPECT_EQ(controller.HypnotherapyUnlockLevel(), 1);
    EXPECT_EQ(controller.GetUnlockLevel(MetaGamesController::hypnotherapyGameName), 0);
    EXPECT_TRUE(controller.MetaGameId().empty());
    EXPECT_TRUE(controller.Parameters().empty());
    EXPECT_EQ(controller.Profit(), 0.0f);
}

// A run keeps the very upgrade values it was given; completing its level twice records it once but
// announces both completions.
TEST_F(MetaGamesControllerTest, ARunCarriesItsValuesAndCompletesItsLevel) {
    auto values = std::make_shared<std::map<std::string, float>>(std::map<std::string, float>{{"Damage", 3}});
    // The first argument is the key under which the finished level is saved, so the lookups below
    // must use the same text.
    controller.SetMetaGameData("hypnotherapy_meta", "TownClinic", "hypno_level_1", values);
    controller.SetPreviousLevelProfit(1235);
    (*values)["Health"] = 40;
    EXPECT_EQ(counts.started, 1);
    EXPECT_EQ(controller.PreviousLocationId(), "TownClinic");
    EXPECT_EQ(controller.SelectLevelName(), "hypno_level_1");
    EXPECT_EQ(controller.Parameters().at("Health"), 40.0f) << "the dictionary itself, not a copy";
    EXPECT_EQ(controller.Profit(), 1235.0f);

    // The second call finds the level already recorded: completions go to 2, while ownership and
    // the saved list stay at 1. One recorded level then opens level 2.
    controller.CompleteLevel();
    controller.CompleteLevel();
    EXPECT_EQ(counts.completed, 2);
    EXPECT_EQ(counts.owned, 1);
    EXPECT_EQ(slot.ownedMetaGamesLevels.at("hypnotherapy_meta").size(), 1u);
    EXPECT_EQ(controller.HypnotherapyUnlockLevel(), 2);
    EXPECT_EQ(controller.GetUnlockLevel("hypnotherapy_meta"), 1);
}

}  // namespace
}  // namespace bw
