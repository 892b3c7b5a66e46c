// A run of the mini-game through the real game: the game's host, window and world in the test's process,
// headless on the manual clock from a fresh data folder, the player's taps made through the UI driver. From
// the hypnotherapy room's screen to the level list, a level, the mini-game's scene with its level and stick,
// and back to the clinic from the pause screen.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "TestPaths.h"
#include "data/locations/LocationIds.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleIds.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UiDriver.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/ModuleController.h"
#include "logic/modules/RootModuleController.h"
#include "logic/startup/RemoteBalanceScope.h"
#include "minigame/HypnotherapyPauseModal.h"
#include "minigame/JoystickView.h"
#include "minigame/LevelView.h"
#include "minigame/LevelsView.h"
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
