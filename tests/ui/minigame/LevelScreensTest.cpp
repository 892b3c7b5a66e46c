// The hypnotherapy room's screens over the first clinic's scene and UI: the room's screen with the game's
// progress, the level list with its profit, cards and placeholders, and the level screen that starts a run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsSlot.h"
#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MetaGamesSlot.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/startup/NamedSlotResolver.h"
#include "support/ReferenceImage.h"
#include "support/TempFolder.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/minigame/FakeLevelInfoPanel.h"
#include "ui/minigame/HypnotherapyModal.h"
#include "ui/minigame/LevelInfoPanel.h"
#include "ui/minigame/LevelModal.h"
#include "ui/minigame/LevelsModal.h"
#include "ui/shop/ShopFixture.h"

namespace bw::minigame {
namespace {

// The mini-game's id, used both to write completed levels into the saved slot and to check which
// game a run belongs to.
constexpr const char* Game = "hypnotherapy_meta";

// What the screens find in the game's scopes besides the clinic: the mini-game's records, its saved levels
// and run, the locations and the analytics; made before the clinic's scene.
struct MiniGameServices {
    // Declared before the controller that is built on it. Tests write completed levels straight
    // into this slot, and the screens see them the next time they open.
    MetaGamesSlot metaSlot;
    MetaGamesController metaGames{metaSlot};
    test::KeptFirebaseEvents analytics;
    std::shared_ptr<MetaGamesInfo> metaInfo;
    test::TempFolder folder;
    // The database lies in the temporary folder, so the folder is declared first and is removed
    // only after the preferences are destroyed.
    engine::Preferences savedPreferences{folder / "preferences.db"};
    LocationsSlot locationsSlot;
    std::shared_ptr<RemoteBalanceKeysInfo> keys =
        std::make_shared<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{{"location_open_type", "0"}});

    // Made while the clinic's fixture is built (its scope asks for them): a member of this base, which is
    // whole by then, not of the test, which is not yet.
    void MakeLocations(LocationsInfo& locations, ParamsInfo& params, ModulesInfo& modules,
                       TimeController& time, engine::FrameLoop& loop) {
        // A container of its own for the locations controller, separate from the clinic's scope,
        // which is still being configured when this runs.
        engine::ContainerBuilder builder;
        builder.RegisterInstance(locations);
        builder.RegisterInstance(params);
        builder.RegisterInstance(modules);
        builder.RegisterInstance(time);
        builder.RegisterInstance(loop);
        locationsScope = builder.Build("Remote balance", nullptr, &loop);
        // Hands out one slot per type and name: the first request makes it, later ones get the
        // same object, so state written through one is seen by the other. A type other than these
        // two gets null. The lambda captures this, so the object must stay where it is.
        slots = [this](const std::type_info& type, const std::string& name) -> Slot* {
            auto& slot = saved[std::string(type.name()) + "/" + name];
            if (!slot && type == typeid(LocationSlot)) slot = std::make_unique<LocationSlot>();
            if (!slot && type == typeid(LocationTimeSlot)) slot = std::make_unique<LocationTimeSlot>();
            return slot.get();
        };
        // The controller receives the scope, the slots and the keys by reference, so all of them
        // must be made before it and outlive it.
        locationsController = std::make_unique<LocationsController>(
            locations, locationsSlot, slots, *locationsScope, *keys, savedPreferences,
            [](const LocationId&) { return true; }, nullptr);
    }

    // Owns the slots; the resolver gives out only plain pointers into this map, so an entry must
    // not be erased while the controller lives.
    std::map<std::string, std::unique_ptr<Slot>> saved;
    // Kept by reference by the locations controller.
    NamedSlotResolver slots;
    // Declared before the controller, so that even without the explicit reset the controller would
    // be destroyed first.
    std::unique_ptr<engine::Container> locationsScope;
    std::unique_ptr<LocationsController> locationsController;
};

// The order of the bases matters. Swapped, the callback given to RoomScreensFixture would use
// services that are not built yet.
class LevelScreensTest : public MiniGameServices, public test::RoomScreensFixture {
protected:
    explicit LevelScreensTest(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : RoomScreensFixture(std::move(window), [this](engine::ContainerBuilder& b) {
              // Runs inside the base's constructor, so it may use only what the base has already
              // made by then, such as its assets and frame loop.
              metaInfo = assets.Load<MetaGamesInfo>("Game/Data/MiniGame/MetaGamesInfo");
              // Has to come before the registrations below, one of which dereferences the
              // locations controller made here.
              MakeLocations(*locations, *params, *modules, time, frames.loop);
              b.RegisterInstance(*metaInfo);
              b.RegisterInstance(metaSlot);
              b.RegisterInstance(metaGames);
              b.RegisterInstance(*locationsController);
              b.RegisterInstance(analytics).As<IAnalyticsController>();
          }) {}
    // The controller and its scope belong to MiniGameServices, which is destroyed after
    // RoomScreensFixture, yet they were given that fixture's locations, params, time and loop.
    // Resetting them here, while those still exist, avoids dangling references. The scene goes
    // first, with a frame to finish its unloading, because its screens use the controller.
    ~LevelScreensTest() override {
        if (scene) world.UnloadScene(*scene);
        scene = nullptr;
        frames.Frame();
        locationsController.reset();
        locationsScope.reset();
    }

    // Returns the loaded record itself, so a test's changes reach the screens opened afterwards.
    // The lookup result is dereferenced unchecked; a test that clears the id must not call this
    // again.
    MetaGameInfo& Info() { return *metaInfo->TryGetGameInfo(metaInfo->Infos().front().metaGameId); }
    // Runs a frame before reading, so text set during an update is seen; each call therefore also
    // moves the loop on. A missing label or text gives "(none)" instead of a crash.
    std::string TextOf(const engine::Handle<engine::UiText>& label) {
        frames.Frame();
        return label.Get() && label.Get()->Get() ? label.Get()->Get()->GetText() : std::string("(none)");
    }
    // EXPECT is used because ASSERT needs a function returning void. If the screen doesn't open,
    // the failure is recorded, but the dereference below still follows.
    HypnotherapyModal& ShowRoom() {
        auto* room = Modals().Show<HypnotherapyModal>({ModalArgument::Of<ModuleView>(Module("Room"))});
        EXPECT_NE(room, nullptr);
        frames.Frame();
        return *room;
    }
    // Each call shows the list again, and its profit, rewards and cards are worked out from the
    // state at that moment.
    LevelsModal& ShowLevels() {
        auto* list = Modals().Show<LevelsModal>(
            {ModalArgument::Of(Info()), ModalArgument::Of<ModuleView>(Module("Room"))});
        EXPECT_NE(list, nullptr);
        frames.Frame();
        return *list;
    }
    // Real cards and placeholders share one panel; this picks those with a T and keeps their
    // order, so index 0 is the first level.
    template <class T>
    std::vector<T*> Cards(LevelsModal& list) {
        std::vector<T*> found;
        for (engine::SceneObject* card : list.levelsPanel.Get()->Children())
            if (T* panel = card->GetComponent<T>()) found.push_back(panel);
        return found;
    }
    // Follows the soft currency's record to the param that generates it, as no id for the
    // generator is written here. The cast to a reference throws if that param is not an
    // accumulator.
    ParamAccumulator& Generator() {
        IParam* money = nullptr;
        EXPECT_TRUE(shown->Location().RootModule().TryGetParam(ParamIds::MoneySoft(), money));
        const ParamId* generator = nullptr;
        EXPECT_TRUE(money->Info()->TryGet(LinkedParamPurpose::Generator, generator));
        IParam* found = nullptr;
        EXPECT_TRUE(shown->Location().RootModule().TryGetParam(generator, found));
        return dynamic_cast<ParamAccumulator&>(*found);
    }
};

TEST_F(LevelScreensTest, TheRoomsScreenShowsTheProgressAndOpensTheLevelList) {
    HypnotherapyModal& room = ShowRoom();
    EXPECT_EQ(TextOf(room.levelsProgress), "<color=#FFD36B>0</color>/2");
    EXPECT_EQ(TextOf(room.title), "Trance Walk");
    metaSlot.SetOwnedLevel(Game, "hypno_level_1");
    // Shown a second time because the count is expected to change when the screen opens, not while
    // it stands.
    HypnotherapyModal& again = ShowRoom();
    EXPECT_EQ(TextOf(again.levelsProgress), "<color=#FFD36B>1</color>/2");
    again.OpenLevelsPanel();
    frames.Frame();
    EXPECT_NE(Top<LevelsModal>(), nullptr);
    // The list replaces the room's screen; it doesn't open on top of it.
    EXPECT_EQ(Top<HypnotherapyModal>(), nullptr);
    EXPECT_EQ(Errors(), "");
}

TEST_F(LevelScreensTest, WithoutItsGamesRecordTheRoomsScreenShowsNoProgressNorLevelsButton) {
    // Cleared before the screen opens, so the room finds no matching game from the start.
    Info().metaGameId = nullptr;
    HypnotherapyModal& room = ShowRoom();
    EXPECT_EQ(room.Info(), nullptr);
    EXPECT_FALSE(room.levelsButton.Get()->Object().ActiveSelf());
    EXPECT_FALSE(room.levelsProgress.Get()->Object().ActiveSelf());
    room.OpenLevelsPanel();
    frames.Frame();
    EXPECT_NE(Top<HypnotherapyModal>(), nullptr) << "the screen stays";
}

// The profit of the wards and the base income (12) becomes the run's profit and, times each level's
// factor, its soft reward; the cards are followed by placeholders that go on counting.
TEST_F(LevelScreensTest, TheListTurnsTheClinicsIncomeIntoRewardsAndCards) {
    LevelsModal& first = ShowLevels();
    const std::vector<std::string> wards = first.WardsEffects();
    ASSERT_FALSE(wards.empty());
    EXPECT_NE(std::find(wards.begin(), wards.end(), "Room_1"), wards.end());
    // Brings every ward to a known 0 first, so the clinic's own upgrades can't shift the sum.
    for (const std::string& key : wards) Generator().Add(key, 0);
    // Only the wards' 1222.5 and the base 12 count: 1234.5, rounded up to 1235. The kitchen's 5000
    // is there to show that an unlisted source is left out.
    Generator().Add(wards.front(), 1222.5);
    Generator().Add("Kitchen", 5000);

    // The first list worked out its profit before the generator was changed, so a new one is
    // needed.
    LevelsModal& list = ShowLevels();
    EXPECT_EQ(list.Profit(), 1235.0f);
    EXPECT_EQ(metaGames.Profit(), 1235.0f);
    const auto& levels = Info().Levels();
    EXPECT_EQ(levels[0].SoftReward()->Money()->Amount(), 1235.0);
    EXPECT_EQ(levels[1].SoftReward()->Money()->Amount(), 1853.0) << "1235 × 1.5, rounded up";
    const auto cards = Cards<LevelInfoPanel>(list);
    ASSERT_EQ(cards.size(), 2u);
    std::vector<int> placeholders;
    for (FakeLevelInfoPanel* fake : Cards<FakeLevelInfoPanel>(list)) placeholders.push_back(fake->Order());
    // Two real levels come first, so the three placeholders start at 3.
    EXPECT_EQ(placeholders, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(TextOf(Cards<FakeLevelInfoPanel>(list).front()->title), "Level 3");
    EXPECT_EQ(Errors(), "");
}

TEST_F(LevelScreensTest, AListWithoutLevelsShowsPlaceholdersFromOne) {
    // A copy, put back at the end because the test empties the loaded record in place.
    auto kept = Info().Levels();
    Info().Levels().clear();
    LevelsModal& list = ShowLevels();
    std::vector<int> placeholders;
    for (FakeLevelInfoPanel* fake : Cards<FakeLevelInfoPanel>(list)) placeholders.push_back(fake->Order());
    EXPECT_EQ(placeholders, (std::vector<int>{1, 2, 3}));
    Info().Levels() = kept;
}

// The second level waits for the first: its card is locked and ignores its play button; once the first
// is completed, the first shows no rewards and the second opens.
TEST_F(LevelScreensTest, ALevelOpensOnceTheOneBeforeIsCompleted) {
    LevelsModal& list = ShowLevels();
    auto cards = Cards<LevelInfoPanel>(list);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FALSE(cards[0]->IsLocked()) << "no level before it";
    EXPECT_TRUE(cards[1]->IsLocked());
    EXPECT_EQ(TextOf(cards[1]->lockedText), "Complete level 1 first");
    EXPECT_TRUE(cards[0]->softRewardBlock.Get()->ActiveSelf());
    EXPECT_TRUE(cards[0]->hardRewardBlock.Get()->ActiveSelf());
    // Called directly, past the button, so the card itself has to refuse while it is locked.
    cards[1]->Play();
    frames.Frame();
    EXPECT_EQ(Top<LevelModal>(), nullptr) << "a locked card opens nothing";

    metaSlot.SetOwnedLevel(Game, "hypno_level_1");
    // Drops the reward that the first list stored, so the check below depends on what the new list
    // does.
    Info().Levels()[1].SetSoftReward(nullptr);
    LevelsModal& again = ShowLevels();
    // The cards found before belong to the earlier showing, so they are fetched again.
    cards = Cards<LevelInfoPanel>(again);
    EXPECT_FALSE(cards[1]->IsLocked());
    EXPECT_FALSE(cards[0]->softRewardBlock.Get()->ActiveSelf()) << "a completed level shows no rewards";
    EXPECT_FALSE(cards[0]->hardRewardBlock.Get()->ActiveSelf());
    EXPECT_TRUE(cards[1]->softRewardBlock.Get()->ActiveSelf()) << "a level to play shows even a reward of 0";
    cards[1]->Play();
    frames.Frame();
    ASSERT_NE(Top<LevelModal>(), nullptr);
    EXPECT_EQ(TextOf(Top<LevelModal>()->title), "Level 2");
}

// Without its location the start writes the run and reports it, but owns and switches nothing.
TEST_F(LevelScreensTest, WithoutItsLocationTheStartSwitchesNothing) {
    Info().locationId = nullptr;
    // Kept to compare the controller before and after, which proves that no switch took place.
    LocationController* current = locationsController->CurrentLocation().Value();
    LevelsModal& list = ShowLevels();
    Cards<LevelInfoPanel>(list)[0]->Play();
    frames.Frame();
    ASSERT_NE(Top<LevelModal>(), nullptr);
    Top<LevelModal>()->StartLevel();
    frames.Frame();
    EXPECT_EQ(metaGames.SelectLevelName(), "hypno_level_1");
    EXPECT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(locationsController->CurrentLocation().Value(), current) << "no switch";
}

// The start owns the mini-game's location, hands the run the room's upgrade values (less the ignored
// ones), reports the start and switches the current location.
TEST_F(LevelScreensTest, TheStartOwnsTheLocationWritesTheRunAndSwitches) {
    const LocationId* game = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("HypnotherapyGame", game));
    ASSERT_EQ(Info().locationId, game) << "the game's record names its location";
    // Not owned beforehand, so the ownership checked after the start must come from the start
    // itself.
    ASSERT_FALSE(locationsController->IsOwned(Info().locationId));
    LevelsModal& list = ShowLevels();
    Cards<LevelInfoPanel>(list)[0]->Play();
    frames.Frame();
    LevelModal* level = Top<LevelModal>();
    ASSERT_NE(level, nullptr);
    // A result of 0 means that the text starts with these words. The coins after them depend on
    // the clinic's profit, so they are not compared.
    EXPECT_EQ(TextOf(level->rewardText).rfind("5 crystals ", 0), 0u) << "the crystals, then the coins";
    // Must be set before the start, which is when the upgrade values are collected for the run.
    level->ignoreSubmodulesParams.push_back(ParamIds::UpgradeDuration());
    level->StartLevel();
    frames.Frame();
    EXPECT_TRUE(locationsController->IsOwned(Info().locationId));
    EXPECT_EQ(metaGames.MetaGameId(), Game);
    EXPECT_EQ(metaGames.SelectLevelName(), "hypno_level_1");
    EXPECT_EQ(metaGames.PreviousLocationId(), "TownClinic");
    EXPECT_FALSE(metaGames.Parameters().contains("UpgradeDuration"))
        << "an ignored param never reaches the run";
    EXPECT_EQ(analytics.events, std::vector<std::string>{"Hypno_Level_Start ID=hypno_level_1"});
    ASSERT_NE(locationsController->CurrentLocation().Value(), nullptr);
    EXPECT_EQ(locationsController->CurrentLocation().Value()->Id(), Info().locationId);
    EXPECT_EQ(locationsController->CurrentLocationName().Value(), "") << "the saved choice stays";
    EXPECT_EQ(Top<LevelModal>(), nullptr);
}

// The level list as the player sees it, drawn in a window under Xvfb and compared with the committed picture:
// the first level open with its rewards, the second locked, three placeholders.
class WindowLevelScreens : public LevelScreensTest {
protected:
    // Without a display the fixture is still built, only with no window, and the test then skips.
    WindowLevelScreens() : LevelScreensTest(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    bool Matches(const std::string& name) {
        // A step of zero brings the layout up to date without moving any animation on.
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowLevelScreens, TheLevelListMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    ShowLevels();
    // The picture shows the list half a second after it opens; another wait could catch it in a
    // different state.
    frames.RunFor(0.5);
    const bool wrote = !Matches("hypnotherapy_levels");
    // Checked before the skip, so logged errors still fail a run that only writes the picture.
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw::minigame
