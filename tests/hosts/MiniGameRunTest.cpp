// A run of the mini-game through the real game: the game's host, window and world in the test's process,
// headless on the manual clock from a fresh data folder, the player's taps made through the UI driver. From
// the hypnotherapy room's screen to the level list, a level, the mini-game's scene with its level and stick,
// and back to the clinic from the pause screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "TestPaths.h"
#include "core/trade/TradeController.h"
#include "data/locations/LocationIds.h"
#include "data/minigame/MetaGamesSlot.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleIds.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UiDriver.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/modules/ModuleController.h"
#include "logic/modules/RootModuleController.h"
#include "logic/startup/ControllerScope.h"
#include "logic/startup/RemoteBalanceScope.h"
#include "minigame/HypnotherapyPauseModal.h"
#include "minigame/JoystickView.h"
#include "minigame/LevelView.h"
#include "minigame/LevelsView.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/objects/InteractablesView.h"
#include "minigame/objects/PortalView.h"
#include "minigame/objects/RewardControllerUI.h"
#include "minigame/screens/HypnotherapyWinModal.h"
#include "minigame/units/EnemyView.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/UnitsView.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "support/TempFolder.h"
#include "ui/minigame/HypnotherapyModal.h"
#include "ui/minigame/LevelModal.h"
#include "ui/minigame/LevelsModal.h"
#include "ui/modals/HUDModal.h"

namespace {

using namespace bw;

class MiniGameRunTest : public testing::Test {
protected:
    void Start() {
        app::Options options;
        options.headless = true;
        options.dataDir = folder.Path();
        options.lessons = false;
        services = engine::LocalServicesProcess::Start(
            {BW_SERVICES_EXECUTABLE, engine::Resources::DefaultRoot(), folder.Path()});
        if (services) options.servicesUrl = services->BaseUrl();
        host.emplace(options);
        window = app::GameWindow::Create(options, host->Loop());
        ASSERT_NE(window, nullptr);
        game.emplace(*host, *window);
        ASSERT_TRUE(game->Load());
        driver.emplace(window->Ui(), window->GetInput(), *window->Script());
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 60) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host->RunFrame();
        }
        return done();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) host->RunFrame();
    }
    template <class T>
    T* Find() {
        return game->World().FindComponent<T>(false);
    }
    LocationsController& Locations() {
        return Find<RemoteBalanceScope>()->GetContainer()->Resolve<LocationsController>();
    }
    static const LocationId* Location(const char* name) {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
        return id;
    }
    // From the clinic's hypnotherapy room, through its level list, into the first level.
    void EnterFirstLevel() {
        ASSERT_TRUE(RunUntil([&] { return Find<HUDModal>() != nullptr; }));
        const LocationId* sanatorium = Location("HillsideSanatorium");
        Locations().Own(sanatorium);
        ASSERT_TRUE(Locations().TrySetLocation(sanatorium));
        ASSERT_TRUE(RunUntil([&] {
            auto* view = Find<LocationView>();
            return Shows("HillsideSanatorium") && view && view->Location() &&
                   view->Location()->Id() == sanatorium && Find<HUDModal>();
        }));
        const ModuleId* hypnotherapy = nullptr;
        ASSERT_TRUE(ModuleIds::TryGet("Hypnotherapy", hypnotherapy));
        ModuleView* room = nullptr;
        ASSERT_TRUE(Find<LocationView>()->TryGet(ModuleDescriptor(hypnotherapy, 0), room));
        room->Module()->Level().SetValue(1);
        RunFrames(2);
        room->OnTap();
        ASSERT_TRUE(RunUntil([&] { return Find<minigame::HypnotherapyModal>() != nullptr; }));
        RunFrames(30);
        ASSERT_TRUE(driver->Click("Levels"));
        ASSERT_TRUE(RunUntil([&] { return Find<minigame::LevelsModal>() != nullptr; }));
        RunFrames(30);
        ASSERT_TRUE(driver->Click("Play"));
        ASSERT_TRUE(RunUntil([&] { return Find<minigame::LevelModal>() != nullptr; }));
        RunFrames(30);
        ASSERT_TRUE(driver->Click("Start"));
        ASSERT_TRUE(RunUntil([&] {
            auto* levels = Find<minigame::LevelsView>();
            return Shows("HypnotherapyGame") && levels && levels->Level() &&
                   levels->Level()->IsReadyNesMesh() && Find<minigame::UnitsView>() &&
                   Find<minigame::UnitsView>()->Player();
        }));
    }
    // Drags the stick towards `target` on the floor, a frame at a time, until the player is within `near`
    // of it (or `arrived` says so), then lets go; false when it never gets there.
    bool WalkTo(glm::vec3 target, float near, const std::function<bool()>& arrived = {}) {
        minigame::PlayerView* player = Find<minigame::UnitsView>()->Player();
        const glm::vec2 start{225, 600};
        window->Script()->Press(start).NextFrame();
        host->RunFrame();
        for (int i = 0; i < 60 * 20; ++i) {
            const glm::vec3 at = player->Object().GetTransform().Position();
            const glm::vec2 to{target.x - at.x, target.z - at.z};
            if (glm::length(to) <= near || (arrived && arrived())) {
                window->Script()->Release(start).NextFrame();
                host->RunFrame();
                return true;
            }
            // Screen up is the floor's forward.
            const glm::vec2 dir = glm::normalize(to);
            window->Script()->Move(start + 40.0f * glm::vec2(dir.x, -dir.y)).NextFrame();
            host->RunFrame();
        }
        window->Script()->Release(start).NextFrame();
        host->RunFrame();
        return false;
    }
    bool Shows(const char* scene) { return game->World().FindScene(scene) != nullptr; }
    // The errors of the run.
    std::string Problems() const {
        std::string text;
        for (const engine::LogEntry& entry : log->Entries()) {
            if (entry.level >= engine::LogLevel::Error) text += "\n" + entry.message;
        }
        return text;
    }

    test::TempFolder folder;
    engine::ScopedCapture log;
    std::unique_ptr<engine::LocalServicesProcess> services;
    std::optional<app::GameHost> host;
    std::unique_ptr<app::GameWindow> window;
    std::optional<app::GameWorld> game;
    std::optional<engine::UiDriver> driver;
};

}  // namespace

TEST_F(MiniGameRunTest, TheRoomLeadsToALevelOfTheSceneAndThePauseBackToTheClinic) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return Find<HUDModal>() != nullptr; }));
    // The sanatorium, owned and chosen, with its hypnotherapy room built.
    const LocationId* sanatorium = Location("HillsideSanatorium");
    Locations().Own(sanatorium);
    ASSERT_TRUE(Locations().TrySetLocation(sanatorium));
    ASSERT_TRUE(RunUntil([&] {
        auto* view = Find<LocationView>();
        return Shows("HillsideSanatorium") && view && view->Location() &&
               view->Location()->Id() == sanatorium && Find<HUDModal>();
    }));
    const ModuleId* hypnotherapy = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Hypnotherapy", hypnotherapy));
    ModuleView* room = nullptr;
    ASSERT_TRUE(Find<LocationView>()->TryGet(ModuleDescriptor(hypnotherapy, 0), room));
    room->Module()->Level().SetValue(1);
    RunFrames(2);
    room->OnTap();
    ASSERT_TRUE(RunUntil([&] { return Find<minigame::HypnotherapyModal>() != nullptr; }));
    RunFrames(30);
    ASSERT_TRUE(driver->Click("Levels"));
    ASSERT_TRUE(RunUntil([&] { return Find<minigame::LevelsModal>() != nullptr; }));
    RunFrames(30);
    ASSERT_TRUE(driver->Click("Play"));
    ASSERT_TRUE(RunUntil([&] { return Find<minigame::LevelModal>() != nullptr; }));
    RunFrames(30);
    ASSERT_TRUE(driver->Click("Start"));

    // The mini-game's scene with the first level, its mesh and the stick; no clinic runs in its location.
    ASSERT_TRUE(RunUntil([&] {
        auto* levels = Find<minigame::LevelsView>();
        return Shows("HypnotherapyGame") && levels && levels->Level() && Find<minigame::JoystickView>();
    }));
    EXPECT_FALSE(Shows("HillsideSanatorium"));
    EXPECT_EQ(Find<minigame::LevelsView>()->Level()->Object().Name(), "Level1");
    ASSERT_TRUE(RunUntil([&] { return Find<minigame::LevelsView>()->Level()->IsReadyNesMesh(); }, 10));
    LocationController* mini = nullptr;
    ASSERT_TRUE(Locations().TryGetOwned(Location("HypnotherapyGame"), mini));
    IParam* miniMoney = nullptr;
    ASSERT_TRUE(mini->RootModule().TryGetParam(ParamIds::MoneySoft(), miniMoney));
    const double miniBefore = miniMoney->Value();
    RunFrames(60 * 10);
    EXPECT_EQ(miniMoney->Value(), miniBefore) << "the mini-game's location pays no income";

    // The pause button, then back to the clinic.
    ASSERT_TRUE(driver->Click("Pause"));
    ASSERT_TRUE(RunUntil([&] { return Find<minigame::HypnotherapyPauseModal>() != nullptr; }));
    RunFrames(30);
    EXPECT_DOUBLE_EQ(host->Loop().GetTime().TimeScale(), 0.0);
    ASSERT_TRUE(driver->Click("Leave"));
    ASSERT_TRUE(RunUntil([&] { return Shows("HillsideSanatorium") && Find<HUDModal>(); }));
    EXPECT_FALSE(Shows("HypnotherapyGame"));
    EXPECT_DOUBLE_EQ(host->Loop().GetTime().TimeScale(), 1.0);
    EXPECT_EQ(Problems(), "");
}

// A level won by play: the player walks to the chest and opens it by standing there, walks into the portal
// and wins; the level is saved as completed, the totals are paid once, and the win's button leads back.
TEST_F(MiniGameRunTest, ALevelWonByPlayIsSavedPaidOnceAndLeadsBackToTheClinic) {
    Start();
    EnterFirstLevel();
    if (HasFatalFailure()) return;
    auto* objects = Find<minigame::InteractablesView>();
    ASSERT_EQ(objects->InteractableViews().size(), 1u);
    minigame::InteractableView* chest = objects->InteractableViews().front();
    // Where the level's enemy patrols is drawn from the shared generator, whose state is whatever the clinic
    // drew before the level: one that comes by fights the player at the chest. Defeated first, it leaves the
    // chest and the portal to the player alone.
    for (minigame::EnemyView* enemy : Find<minigame::UnitsView>()->Enemies()) enemy->Damage(1e9);
    ASSERT_TRUE(RunUntil([&] {
        const auto enemies = Find<minigame::UnitsView>()->Enemies();
        return std::ranges::all_of(enemies,
                                   [](minigame::EnemyView* enemy) { return enemy->IsDead().Value(); });
    }));
    ASSERT_TRUE(WalkTo(chest->Object().GetTransform().Position(), 1.2f));
    ASSERT_TRUE(RunUntil([&] { return chest->IsComplete().Value(); }, 60 * 5)) << "opened by standing by it";
    auto* totals = Find<minigame::RewardControllerUI>();
    const double soft = totals->SoftAmount();
    const double hard = totals->HardAmount();
    EXPECT_GT(soft, 0);
    EXPECT_EQ(hard, 2);

    LocationController* clinic = nullptr;
    ASSERT_TRUE(Locations().TryGetOwned(Location("HillsideSanatorium"), clinic));
    IParam* money = nullptr;
    ASSERT_TRUE(clinic->RootModule().TryGetParam(ParamIds::MoneySoft(), money));
    TradeController& trade = Find<ControllerScope>()->GetContainer()->Resolve<TradeController>();
    const double moneyBefore = money->Value();
    const double crystalsBefore = trade.Slot().GetMoney("Hard").Value();

    ASSERT_TRUE(WalkTo(objects->Portal()->Object().GetTransform().Position(), 0.3f,
                       [&] { return Find<minigame::HypnotherapyWinModal>() != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Find<minigame::HypnotherapyWinModal>() != nullptr; }, 60 * 3));
    RunFrames(30);
    EXPECT_DOUBLE_EQ(money->Value(), moneyBefore + soft);
    ASSERT_TRUE(trade.Slot().Money.ContainsKey("Hard"));
    EXPECT_DOUBLE_EQ(trade.Slot().GetMoney("Hard").Value(), crystalsBefore + hard);
    auto& metaGames = Find<ControllerScope>()->GetContainer()->Resolve<MetaGamesController>();
    EXPECT_TRUE(metaGames.Slot().TryCompletedLevel("hypnotherapy_meta", "hypno_level_1"));

    ASSERT_TRUE(driver->Click("Leave"));
    ASSERT_TRUE(RunUntil([&] { return Shows("HillsideSanatorium") && Find<HUDModal>(); }));
    EXPECT_DOUBLE_EQ(host->Loop().GetTime().TimeScale(), 1.0);
    EXPECT_DOUBLE_EQ(money->Value(), moneyBefore + soft) << "paid once";
    EXPECT_EQ(Problems(), "");
}
