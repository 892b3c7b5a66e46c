#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/minigame/MetaGamesSlot.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/DrawnWorld.h"
#include "foundation/SingletonUtility.h"
#include "logic/locations/LocationScenes.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/CameraFollow.h"
#include "minigame/HypnotherapyUIScope.h"
#include "minigame/InputController.h"
#include "minigame/JoystickView.h"
#include "minigame/LevelView.h"
#include "minigame/LevelsFogSetting.h"
#include "minigame/LevelsView.h"
#include "minigame/MiniGameSceneTypes.h"
#include "support/LoopFixture.h"
#include "support/ReferenceImage.h"
#include "support/ShownLocation.h"
#include "support/TestScreen.h"
#include "ui/GameTypes.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/InputController.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"

namespace bw::minigame {
namespace {

// The shipped mini-game scene, loaded as the location loader loads it: under the scope of its location,
// which reaches the run of the mini-game and the screens' catalogue.
class HypnotherapySceneTest : public testing::Test {
protected:
    static constexpr glm::ivec2 Size{450, 800};

    explicit HypnotherapySceneTest(std::unique_ptr<engine::SdlRenderer> shownIn = nullptr)
        : window(std::move(shownIn)) {
        GameTypes::Register(engine::TypeRegistry::Shared());
        MiniGameSceneTypes::Register(engine::TypeRegistry::Shared());
        params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
        modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
        locations = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
        modalsInfo = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
        timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
        provided.push_back(world.Services().Provide(assets));
        provided.push_back(world.Services().Provide(sprites));
        provided.push_back(world.Services().Provide(screen.ui));
        provided.push_back(world.Services().Provide(screen.input));
    }
    ~HypnotherapySceneTest() override {
        if (scene) world.UnloadScene(*scene);
        frames.Frame();
    }

    // Starts the run of `level` from the clinic `from` and loads the scene.
    void Play(const std::string& level, const std::string& from = "HillsideSanatorium") {
        auto upgrades = std::make_shared<std::map<std::string, float>>();
        metaGames.SetMetaGameData("hypnotherapy_meta", from, level, upgrades);
        const LocationId* id = nullptr;
        ASSERT_TRUE(LocationIds::TryGet("HypnotherapyGame", id));
        std::shared_ptr<LocationInfo> record;
        ASSERT_TRUE(locations->TryGet(id, record));
        shown = std::make_unique<test::ShownLocation>(
            world, record, test::ShownLocation::Tables{*locations, *params, *modules}, time,
            frames.loop.Application(), "HypnotherapyGameScope", [this](engine::ContainerBuilder& b) {
                b.RegisterInstance(modalsInfo);
                b.RegisterInstance(metaSlot);
                b.RegisterInstance(metaGames);
                b.RegisterEntryPoint<bw::InputController>([this](engine::Container&) {
                     return std::make_shared<bw::InputController>(keys);
                 }).AsSelf();
            });
        {
            auto parent = engine::LifetimeScope::EnqueueParent(shown->Scope());
            scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*id));
        }
        ASSERT_NE(scene, nullptr) << Errors();
        frames.Frame();
        frames.Frame();
    }

    // One frame whose pointer does what `act` scripts, read before the scene updates as the window does.
    void PointerFrame(const std::function<void()>& act) {
        act();
        screen.input.Update();
        frames.Frame();
        screen.ui.Update(0);
    }

    template <class T>
    T* Find() const {
        for (engine::SceneObject* root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

    std::string Errors() const {
        std::string text;
        // The clock's server is out of reach here; no window shows the canvases.
        for (const engine::LogEntry& entry : log->Entries()) {
            if (entry.level >= engine::LogLevel::Warning &&
                entry.message.find("TimeController") == std::string::npos &&
                entry.message.find("No UI root") == std::string::npos)
                text += "\n" + entry.message;
        }
        return text;
    }

    test::LoopFixture frames;
    std::unique_ptr<engine::SdlRenderer> window;
    engine::NullRenderer fallback{Size};
    engine::IRenderer& renderer = window ? static_cast<engine::IRenderer&>(*window) : fallback;
    // The art, only where a window draws it.
    engine::SpriteLibrary sprites = [this] {
        engine::SpriteLibrary library;
        if (window) library.LoadFolder(*window, std::filesystem::path(BW_CONTENT_DIR) / "sprites");
        return library;
    }();
    test::TestScreen screen{renderer, Size, &sprites};
    engine::World world{frames.loop};
    engine::DrawnWorld drawn{world, &sprites};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    std::shared_ptr<ParamsInfo> params;
    std::shared_ptr<ModulesInfo> modules;
    std::shared_ptr<LocationsInfo> locations;
    std::shared_ptr<ModalsInfo> modalsInfo;
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    MetaGamesSlot metaSlot;
    MetaGamesController metaGames{metaSlot};
    engine::ScriptedInputSource keySource;
    engine::Input keys{keySource};
    std::vector<engine::Subscription> provided;
    std::unique_ptr<test::ShownLocation> shown;
    engine::Scene* scene = nullptr;
};

TEST_F(HypnotherapySceneTest, TheRunsLevelIsMadeItsMeshBuiltAndTheHudShowsTheStickHidden) {
    Play("hypno_level_1");
    auto* levels = Find<LevelsView>();
    ASSERT_NE(levels, nullptr);
    LevelView* level = levels->Level();
    ASSERT_NE(level, nullptr) << Errors();
    EXPECT_EQ(level->Object().Name(), "Level1");
    EXPECT_EQ(level->Object().Parent(), levels->levelPlace.Get());
    EXPECT_TRUE(level->IsReadyNesMesh()) << "no population to wait for: built the frame after";
    EXPECT_EQ(level->UnitSpawnPoints().size(), 1u);
    EXPECT_EQ(level->InteractableSpawnPoints().size(), 2u);

    auto* ui = Find<HypnotherapyUIScope>();
    ASSERT_NE(ui, nullptr);
    const auto& stack = ui->GetContainer()->Resolve<ModalsController<CanvasModal>>().TypedStack();
    ASSERT_EQ(stack.size(), 1u);
    auto* stick = stack.front()->GetComponent<JoystickView>();
    ASSERT_NE(stick, nullptr) << "the first screen carries the stick";
    ASSERT_NE(stick->rootFrame.Get(), nullptr);
    EXPECT_FALSE(stick->rootFrame.Get()->ActiveSelf());
    EXPECT_EQ(Errors(), "");
}

TEST_F(HypnotherapySceneTest, TheFogReachesTheLevelsColourWithinHalfASecondThenTheBackgroundFollows) {
    const engine::Color background = drawn.Camera().Background();
    Play("hypno_level_2");
    auto* fog = Find<LevelsFogSetting>();
    ASSERT_NE(fog, nullptr);
    ASSERT_NE(fog->FogData(), nullptr);
    frames.RunFor(0.5);
    frames.Frame();
    EXPECT_EQ(drawn.Lighting().fog, fog->FogData()->FogColor());
    EXPECT_EQ(drawn.Camera().Background(), fog->FogData()->CameraColor());

    // Back in a clinic, the world is drawn without the level's fog.
    world.UnloadScene(*scene);
    scene = nullptr;
    frames.Frame();
    EXPECT_EQ(drawn.Lighting().fog, engine::Color::Clear());
    EXPECT_EQ(drawn.Camera().Background(), background);
}

TEST_F(HypnotherapySceneTest, ALevelTheSceneLacksIsLoggedAndLeavesItEmpty) {
    Play("hypno_level_9");
    auto* levels = Find<LevelsView>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Level(), nullptr);
    EXPECT_EQ(levels->levelPlace.Get()->Children().size(), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "hypnotherapy_meta  level hypno_level_9 is not found"), 1u);
}

TEST_F(HypnotherapySceneTest, ADragShowsTheStickAndTheCameraFollowsItsTarget) {
    Play("hypno_level_1");
    auto* input = Find<InputController>();
    auto* camera = Find<CameraFollow>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(camera, nullptr);
    PointerFrame([this] { screen.script.Press({200, 600}); });
    PointerFrame([this] { screen.script.Move({230, 600}); });
    EXPECT_TRUE(input->IsInputActive.Value());
    EXPECT_FLOAT_EQ(input->InputVector().x, 1.0f);
    auto* ui = Find<HypnotherapyUIScope>();
    auto* stick = ui->GetContainer()
                      ->Resolve<ModalsController<CanvasModal>>()
                      .TypedStack()
                      .front()
                      ->GetComponent<JoystickView>();
    EXPECT_TRUE(stick->rootFrame.Get()->ActiveSelf());
    PointerFrame([this] { screen.script.Release({230, 600}); });
    EXPECT_FALSE(input->IsInputActive.Value());
    EXPECT_FALSE(stick->rootFrame.Get()->ActiveSelf());

    // The camera eases after what it follows, and stands once it is there.
    engine::SceneObject& target = world.CreateObject("Target");
    target.GetTransform().SetPosition({3, 0, 2});
    camera->SetTarget(&target);
    frames.RunFor(5);
    const glm::vec3 at = camera->Object().GetTransform().Position();
    EXPECT_NEAR(at.x, 3 + camera->offset.x, 0.01f);
    EXPECT_NEAR(at.z, 2 + camera->offset.z, 0.01f);
    world.Destroy(target);
}

// The HUD's pause button opens the pause: time stands and the drag is not read until it is resumed; leaving
// for a clinic the run does not know logs it and stays, with time going again.
TEST_F(HypnotherapySceneTest, ThePauseStopsTimeAndTheDragUntilItIsResumedOrLeft) {
    Play("hypno_level_1", "Nowhere");
    auto* input = Find<InputController>();
    ASSERT_NE(input, nullptr);
    const auto tap = [this](const char* node) {
        screen.ui.Update(0);
        const bool tapped = screen.driver.Click(node);
        frames.Frame();
        frames.Frame();
        return tapped;
    };
    ASSERT_TRUE(tap("Pause"));
    EXPECT_DOUBLE_EQ(frames.loop.GetTime().TimeScale(), 0.0);
    EXPECT_FALSE(input->IsEnable());
    ASSERT_TRUE(tap("Resume"));
    frames.RunFor(0.5);
    EXPECT_DOUBLE_EQ(frames.loop.GetTime().TimeScale(), 1.0);
    EXPECT_TRUE(input->IsEnable()) << "reading goes on once the pause has been hidden";

    ASSERT_TRUE(tap("Pause"));
    ASSERT_TRUE(tap("Leave"));
    EXPECT_DOUBLE_EQ(frames.loop.GetTime().TimeScale(), 1.0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Location Nowhere is not found"), 1u);
    EXPECT_NE(Find<LevelsView>(), nullptr) << "the scene stays";
}

// The scene as the player sees it, drawn in a window under Xvfb and compared with the committed picture: the
// second level in its fog and background, the stick under a drag, the pause button.
class WindowHypnotherapyScene : public HypnotherapySceneTest {
protected:
    WindowHypnotherapyScene()
        : HypnotherapySceneTest(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(drawn.Camera().Background());
        drawn.Camera().SetViewport(window->OutputSize());
        drawn.Draw(*window);
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowHypnotherapyScene, TheSceneMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Play("hypno_level_2");
    frames.RunFor(1);
    PointerFrame([this] { screen.script.Press({225, 600}); });
    PointerFrame([this] { screen.script.Move({226, 600}); });
    PointerFrame([this] { screen.script.Move({290, 560}); });
    const bool wrote = !Matches("hypnotherapy_scene");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw::minigame
