/*
 * Plays the mini-game's scene from the content folder in a test world, frame by frame, and checks
 * what its live components do: level, fog, drag, fights, objects, shots, screens and bars. The
 * base fixture builds the services and tables; Play records the run, loads the scene under its
 * location's scope and runs the frames that start it. Tests then look components up by type, move
 * bodies by hand and advance the one shared loop. Whatever spawning reads, such as upgrades, a
 * completed level, the last profit or the random seed, has to be set before Play. The derived
 * fixtures keep the player and enemies at hand, leave one ranged enemy standing, or draw into a
 * window for comparison with pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
#include "data/minigame/InteractablesInfo.h"
#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MetaGamesSlot.h"
#include "data/minigame/MiniGameUnitsInfo.h"
#include "data/minigame/RewardInfos.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitId.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/ScopedCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiText.h"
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
#include "minigame/bars/BarScale.h"
#include "minigame/bars/HypnotherapyParamUI.h"
#include "minigame/bars/InteractableOverlay.h"
#include "minigame/bars/OverlaysUnits.h"
#include "minigame/bars/UnitOverlay.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/objects/InteractablesView.h"
#include "minigame/objects/PortalView.h"
#include "minigame/objects/RewardControllerUI.h"
#include "minigame/objects/TrapView.h"
#include "minigame/screens/HypnotherapyGameOverModal.h"
#include "minigame/screens/HypnotherapyRecoveryModal.h"
#include "minigame/screens/HypnotherapyWinModal.h"
#include "minigame/units/EnemyView.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/ProjectileData.h"
#include "minigame/units/ProjectileView.h"
#include "minigame/units/RangeEnemyView.h"
#include "minigame/units/UnitsView.h"
#include "support/LocalizationFixture.h"
#include "support/LoopFixture.h"
#include "support/ReferenceImage.h"
#include "support/ShownLocation.h"
#include "support/TestScreen.h"
#include "ui/GameTypes.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/InputController.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/widgets/UiSlider.h"

namespace bw::minigame {
namespace {

// The shipped mini-game scene, loaded as the location loader loads it: under the scope of its location,
// which reaches the run of the mini-game and the screens' catalogue.
class HypnotherapySceneTest : public testing::Test {
protected:
    // Pointer positions in the tests are points of this canvas: x 225 is the middle of its width.
    // It is static so that a derived fixture can pass it on before the members of the object
    // exist.
    static constexpr glm::ivec2 Size{450, 800};

    // The window has to come in through the constructor, because the member initialisers of the
    // renderer, the sprites and the screen read it before this body runs. Null selects the
    // renderer that draws nothing.
    explicit HypnotherapySceneTest(std::unique_ptr<engine::SdlRenderer> shownIn = nullptr)
        : window(std::move(shownIn)) {
        // Both registrations fill the shared registry that `assets` was built over, so they come
        // before the first Load.
        GameTypes::Register(engine::TypeRegistry::Shared());
        MiniGameSceneTypes::Register(engine::TypeRegistry::Shared());
        params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
        modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
        locations = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
        modalsInfo = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
        unitsInfo = assets.Load<UnitsInfo>("Game/Data/MiniGame/UnitsInfo");
        interactablesInfo = assets.Load<InteractablesInfo>("Game/Data/MiniGame/InteractablesInfo");
        rewardInfos = assets.Load<RewardInfos>("Game/Data/MiniGame/RewardInfos");
        gamesInfo = assets.Load<MetaGamesInfo>("Game/Data/MiniGame/MetaGamesInfo");
        // A loopback address keeps the clock's request on this machine, so a test does not depend
        // on a network. The entries TimeController logs about it are the ones Errors() passes
        // over.
        timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
        // The handles are kept for the fixture's life. `provided` is declared after the world, the
        // screen, the tweens and the assets, so it is destroyed before them.
        provided.push_back(world.Services().Provide(assets));
        provided.push_back(world.Services().Provide(sprites));
        provided.push_back(world.Services().Provide(screen.ui));
        provided.push_back(world.Services().Provide(screen.input));
        provided.push_back(world.Services().Provide(tweens));
    }
    // A destructor's body runs before the members go, so the scene is unloaded, and the frame
    // after it runs, while the world, the loop and the services still exist.
    ~HypnotherapySceneTest() override {
        if (scene) world.UnloadScene(*scene);
        frames.Frame();
    }

    // Starts the run of `level` from the clinic `from` and loads the scene.
    void Play(const std::string& level, const std::string& from = "HillsideSanatorium",
              std::map<std::string, float> upgradeValues = {}) {
        auto upgrades = std::make_shared<std::map<std::string, float>>(std::move(upgradeValues));
        // The run is recorded before the scene is loaded, since the level and its units are made
        // from it in the frames below. The clinic's name is not checked here: an unknown one shows
        // only when the run is left.
        metaGames.SetMetaGameData("hypnotherapy_meta", from, level, upgrades);
        const LocationId* id = nullptr;
        // A failed ASSERT returns from Play alone; the test that called it goes on.
        ASSERT_TRUE(LocationIds::TryGet("HypnotherapyGame", id));
        std::shared_ptr<LocationInfo> record;
        ASSERT_TRUE(locations->TryGet(id, record));
        // The location's scope is the parent that the scene's own scopes resolve from, so the
        // tables, the run and the key input are registered here, ahead of the load. `shown` keeps
        // that scope alive as long as the fixture.
        shown = std::make_unique<test::ShownLocation>(
            world, record, test::ShownLocation::Tables{*locations, *params, *modules}, time,
            frames.loop.Application(), "HypnotherapyGameScope", [this](engine::ContainerBuilder& b) {
                b.RegisterInstance(modalsInfo);
                b.RegisterInstance(params);
                b.RegisterInstance(unitsInfo);
                b.RegisterInstance(interactablesInfo);
                b.RegisterInstance(rewardInfos);
                b.RegisterInstance(gamesInfo);
                b.RegisterInstance(metaSlot);
                b.RegisterInstance(metaGames);
                // The qualified name matters: inside this namespace a plain InputController is the
                // component that reads the drag. This one belongs to the modals and listens to
                // `keys`, through which the back key arrives.
                b.RegisterEntryPoint<bw::InputController>([this](engine::Container&) {
                     return std::make_shared<bw::InputController>(keys);
                 }).AsSelf();
            });
        {
            // Scopes made while `parent` lives become children of the location's scope. The braces
            // end that right after the load, so that a scope made later does not take the same
            // parent by accident.
            auto parent = engine::LifetimeScope::EnqueueParent(shown->Scope());
            scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*id));
        }
        ASSERT_NE(scene, nullptr) << Errors();
        // Two frames are needed: the units and objects spawn as the scene starts in the first, and
        // the level's mesh is ready after the second.
        frames.Frame();
        frames.Frame();
    }

    // One frame whose pointer does what `act` scripts, read before the scene updates as the window does.
    void PointerFrame(const std::function<void()>& act) {
        // The order is the point: the script sets the pointer, Update turns it into this frame's
        // press, hold or release, and only then does the scene read it. A press and a move
        // therefore need a frame each, and an empty `act` leaves the pointer held where it was.
        act();
        screen.input.Update();
        frames.Frame();
        screen.ui.Update(0);
    }

    // Moves a body (and its collider) at once, on the floor.
    static void Put(UnitView& unit, glm::vec3 at) {
        // The object, its agent and its collider each keep a place of their own. Moving the object
        // alone would leave walking or physics searches at the old spot. The agent is skipped
        // where the unit has none yet, and the collider comes last so that it takes the place the
        // object ended at.
        unit.Object().GetTransform().SetPosition(at);
        if (auto* agent = unit.agent.Get(); agent && agent->Agent()) agent->Agent()->Warp(at);
        if (auto* collider = unit.Object().GetComponent<engine::Collider>()) collider->SyncToObject();
    }

    // The open screens from the bottom up: the front is the HUD, the back the one on top, so a
    // size of 1 means that no other screen is open. The result is a reference to the controller's
    // own list and changes as screens open and close. It needs a loaded scene.
    const std::vector<CanvasModal*>& Stack() const {
        return Find<HypnotherapyUIScope>()
            ->GetContainer()
            ->Resolve<ModalsController<CanvasModal>>()
            .TypedStack();
    }

    // Gives the first match in the order of the scene's roots, or null. Where the scene holds
    // several of a type, a test that needs a certain one has to search by itself. Call it only
    // between Play and the unloading of the scene.
    template <class T>
    T* Find() const {
        for (engine::SceneObject* root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

    // Collects warnings as well as errors, in spite of its name, each on a line of its own. `log`
    // is made before the constructor's body runs, so complaints from loading the tables count too.
    // An empty text means nothing but the two expected kinds was logged.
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

    // The order of these members carries meaning, since each is built from ones above it: the
    // world, the tweens and the clock take this loop, and the renderer, the sprites and the screen
    // depend on the window. Destruction runs the other way, so the loop outlives its users.
    test::LoopFixture frames;
    std::unique_ptr<engine::SdlRenderer> window;
    engine::NullRenderer fallback{Size};
    // Bound once, at construction: the window where there is one, otherwise the fallback. Code
    // below can draw to it without asking which it got.
    engine::IRenderer& renderer = window ? static_cast<engine::IRenderer&>(*window) : fallback;
    // The art, only where a window draws it.
    engine::SpriteLibrary sprites = [this] {
        engine::SpriteLibrary library;
        if (window) library.LoadFolder(*window, std::filesystem::path(BW_CONTENT_DIR) / "sprites");
        return library;
    }();
    test::TestScreen screen{renderer, Size, &sprites};
    engine::World world{frames.loop};
    engine::TweenManager tweens{frames.loop};
    engine::DrawnWorld drawn{world, &sprites};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    std::shared_ptr<ParamsInfo> params;
    std::shared_ptr<ModulesInfo> modules;
    std::shared_ptr<LocationsInfo> locations;
    std::shared_ptr<ModalsInfo> modalsInfo;
    std::shared_ptr<UnitsInfo> unitsInfo;
    std::shared_ptr<InteractablesInfo> interactablesInfo;
    std::shared_ptr<RewardInfos> rewardInfos;
    std::shared_ptr<MetaGamesInfo> gamesInfo;
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    MetaGamesSlot metaSlot;
    MetaGamesController metaGames{metaSlot};
    // Keys have a source of their own, apart from the pointer, which goes through `screen`. A
    // scripted key counts once `keys` is updated.
    engine::ScriptedInputSource keySource;
    engine::Input keys{keySource};
    std::vector<engine::Subscription> provided;
    std::unique_ptr<test::ShownLocation> shown;
    // Not owned: the world holds the scene. Null means that none is loaded, which the destructor
    // relies on.
    engine::Scene* scene = nullptr;
};

// In this level the two unit points stand for the player and one enemy, which the play tests below
// count on when they take the first enemy of the list.
TEST_F(HypnotherapySceneTest, TheRunsLevelIsMadeItsMeshBuiltAndTheHudShowsTheStickHidden) {
    Play("hypno_level_1");
    auto* levels = Find<LevelsView>();
    ASSERT_NE(levels, nullptr);
    LevelView* level = levels->Level();
    ASSERT_NE(level, nullptr) << Errors();
    EXPECT_EQ(level->Object().Name(), "Level1");
    EXPECT_EQ(level->Object().Parent(), levels->levelPlace.Get());
    EXPECT_TRUE(level->IsReadyNesMesh())
        << "the units and objects spawn as the scene starts: built the frame after";
    EXPECT_EQ(level->UnitSpawnPoints().size(), 2u);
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
    // Read before Play, because the level puts its own colour on the camera; the end of the test
    // expects this one back.
    const engine::Color background = drawn.Camera().Background();
    Play("hypno_level_2");
    auto* fog = Find<LevelsFogSetting>();
    ASSERT_NE(fog, nullptr);
    ASSERT_NE(fog->FogData(), nullptr);
    // The fog may take half a second of game time and one frame more, and the background changes
    // only after the fog is done, hence the extra frame.
    frames.RunFor(0.5);
    frames.Frame();
    EXPECT_EQ(drawn.Lighting().fog, fog->FogData()->FogColor());
    EXPECT_EQ(drawn.Camera().Background(), fog->FogData()->CameraColor());

    // Back in a clinic, the world is drawn without the level's fog.
    world.UnloadScene(*scene);
    // Cleared at once, or the destructor would unload the same scene a second time.
    scene = nullptr;
    frames.Frame();
    EXPECT_EQ(drawn.Lighting().fog, engine::Color::Clear());
    EXPECT_EQ(drawn.Camera().Background(), background);
}

// The level's name is looked up only as the scene starts, so Play itself succeeds here: the scene
// is there, its place for the level has no child, and one error names the run and the level.
TEST_F(HypnotherapySceneTest, ALevelTheSceneLacksIsLoggedAndLeavesItEmpty) {
    Play("hypno_level_9");
    auto* levels = Find<LevelsView>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Level(), nullptr);
    EXPECT_EQ(levels->levelPlace.Get()->Children().size(), 0u);
    // The two spaces belong to the message; the text has to match it exactly.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "hypnotherapy_meta  level hypno_level_9 is not found"), 1u);
}

TEST_F(HypnotherapySceneTest, ADragShowsTheStickAndTheCameraFollowsItsTarget) {
    Play("hypno_level_1");
    auto* input = Find<InputController>();
    auto* camera = Find<CameraFollow>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(camera, nullptr);
    // The press sets the start point and the move gives the direction. The 30 pixels to the right
    // are more than one, so the vector is cut to length 1 and x is exactly 1.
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
    // Five seconds are far more than the easing needs to come within a hundredth. The target
    // stands at (3, 0, 2), so the camera ends at 3 and 2 plus its own offset; its height is not
    // checked.
    frames.RunFor(5);
    const glm::vec3 at = camera->Object().GetTransform().Position();
    EXPECT_NEAR(at.x, 3 + camera->offset.x, 0.01f);
    EXPECT_NEAR(at.z, 2 + camera->offset.z, 0.01f);
    world.Destroy(target);
}

// The HUD's pause button opens the pause: time stands and the drag is not read until it is resumed; leaving
// for a clinic the run does not know logs it and stays, with time going again.
TEST_F(HypnotherapySceneTest, ThePauseStopsTimeAndTheDragUntilItIsResumedOrLeft) {
    // No location has this name. The run accepts it, and the failure comes when the pause screen
    // tries to go there, which lets the test watch leaving without the scene being replaced.
    Play("hypno_level_1", "Nowhere");
    auto* input = Find<InputController>();
    ASSERT_NE(input, nullptr);
    // The canvases are laid out before the click, so that the node is hit where it now stands, and
    // two frames follow for the screen to react. The result tells whether the click found its
    // node.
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
    // The pause hides over some frames, and the drag is read again only after that, so checking
    // straight after the tap would be too early.
    frames.RunFor(0.5);
    EXPECT_DOUBLE_EQ(frames.loop.GetTime().TimeScale(), 1.0);
    EXPECT_TRUE(input->IsEnable()) << "reading goes on once the pause has been hidden";

    ASSERT_TRUE(tap("Pause"));
    ASSERT_TRUE(tap("Leave"));
    EXPECT_DOUBLE_EQ(frames.loop.GetTime().TimeScale(), 1.0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Location Nowhere is not found"), 1u);
    EXPECT_NE(Find<LevelsView>(), nullptr) << "the scene stays";
}

// A tap on the HUD's health line opens the recovery screen, which holds the drag until the back key hides it.
TEST_F(HypnotherapySceneTest, TheHealthLineOpensTheRecoveryScreenUntilTheBackKey) {
    Play("hypno_level_1");
    screen.ui.Update(0);
    ASSERT_TRUE(screen.driver.Click("Health"));
    frames.Frames(2);
    ASSERT_EQ(Stack().size(), 2u);
    EXPECT_NE(Stack().back()->GetComponent<HypnotherapyRecoveryModal>(), nullptr);
    EXPECT_FALSE(Find<InputController>()->IsEnable());
    // The key is only scripted here; the modals see it after `keys` has been updated, and the
    // second of frames that follows lets the recovery screen finish hiding.
    keySource.KeyDown(engine::Key::Escape);
    keys.Update();
    frames.RunFor(1);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_TRUE(Find<InputController>()->IsEnable());
    EXPECT_EQ(Errors(), "");
}

// The player and the enemies of the shipped first level, and its objects, put where a case needs them.
class HypnotherapyPlayTest : public HypnotherapySceneTest {
protected:
    // Starts the first level and keeps its main objects at hand. What the spawning reads besides
    // the upgrades, such as a completed level or the last profit, must be set before this call.
    // The count of one enemy is asserted because the tests take `enemy` to be the level's sole
    // opponent.
    void Start(std::map<std::string, float> upgrades = {}) {
        Play("hypno_level_1", "HillsideSanatorium", std::move(upgrades));
        units = Find<UnitsView>();
        objects = Find<InteractablesView>();
        ASSERT_NE(units, nullptr);
        ASSERT_NE(objects, nullptr);
        player = units->Player();
        ASSERT_NE(player, nullptr) << Errors();
        ASSERT_EQ(units->Enemies().size(), 1u);
        enemy = units->Enemies().front();
    }

    // Gives -1 both for a name that is no param and for a param the unit lacks, so a wrong name
    // fails the comparison in the test instead of reading through a null pointer.
    static double ParamOf(UnitView& unit, const char* name) {
        const ParamId* id = nullptr;
        IParam* param = nullptr;
        if (!ParamIds::TryGet(name, id) || !unit.TryGetParam(id, param)) return -1;
        return param->Value();
    }

    static bool Fighting(const UnitView& unit) { return unit.animator.Get()->GetBool("Fight"); }

    UnitsView* units = nullptr;
    InteractablesView* objects = nullptr;
    PlayerView* player = nullptr;
    EnemyView* enemy = nullptr;
};

TEST_F(HypnotherapyPlayTest, TheUnitsAndObjectsSpawnAtTheirPointsAndThePlayerTakesOnlyTheUpgradesOfItsRoles) {
    // 0 and below are no upgrade; the money is no role of the player; an unknown name is no param.
    Start({{"Damage", 5}, {"HitPoints", 0}, {"AttackRadius", -1}, {"MoneySoft", 10}, {"Nowhere", 3}});
    EXPECT_TRUE(units->IsInitialized());
    EXPECT_TRUE(objects->IsInitialized());
    // The base of 20 plus the upgrade of 5. The two lines after it show the bases untouched by an
    // upgrade of 0 and of -1.
    EXPECT_DOUBLE_EQ(ParamOf(*player, "Damage"), 25);
    EXPECT_DOUBLE_EQ(ParamOf(*player, "HitPoints"), 100);
    EXPECT_NEAR(ParamOf(*player, "AttackRadius"), 1.6, 1e-6);
    EXPECT_DOUBLE_EQ(player->Health().Value(), 100);
    EXPECT_DOUBLE_EQ(enemy->Health().Value(), 60);
    EXPECT_EQ(player->Parameters().size(), 8u) << "health, speed, recovery and the five roles";
    EXPECT_EQ(enemy->CurrentState(), EnemyView::State::Patrol);
    ASSERT_EQ(objects->InteractableViews().size(), 1u);
    EXPECT_TRUE(objects->InteractableViews().front()->IsUsable());
    // Progress is the share that is left, so an untouched object stands at 1 and falls towards 0
    // as it is used.
    EXPECT_DOUBLE_EQ(objects->InteractableViews().front()->Progress().Value(), 1);
    ASSERT_NE(objects->Portal(), nullptr);
    EXPECT_EQ(Errors(), "");
}

TEST_F(HypnotherapyPlayTest, ACompletedLevelGivesTheSmallChestInPlaceOfItsLevelChest) {
    // Set before Start, because which chest stands at a point is decided when the objects spawn.
    metaSlot.SetOwnedLevel("hypnotherapy_meta", "hypno_level_1");
    Start();
    ASSERT_EQ(objects->InteractableViews().size(), 1u);
    EXPECT_EQ(objects->InteractableViews().front()->Id()->Name(), "SmallChest");
}

// The reach is 1.6: the enemy's body (radius 0.3) touches the sphere long before its centre is in reach,
// and only the first two bodies the physics returns are looked at.
TEST_F(HypnotherapyPlayTest, ThePlayerFightsOnlyAnEnemyWhoseCentreIsInReachAmongTheFirstTwoFound) {
    Start();
    const glm::vec3 at{0, 0, -2};
    Put(*player, at);
    struct Case {
        float distance;
        bool fights;
    };
    // At 1.8 the near side of the body is 1.5 away, inside the reach of 1.6, yet the centre is
    // outside, so there is no fight. At 1.5 the centre itself is in reach.
    for (const Case& c : {Case{1.8f, false}, Case{1.5f, true}}) {
        Put(*enemy, at + glm::vec3(c.distance, 0, 0));
        EXPECT_EQ(player->TryFindEnemy(), c.fights) << c.distance;
        EXPECT_EQ(player->CurrentEnemy() != nullptr, c.fights) << "a failed search keeps no enemy";
    }

    // Two dead bodies nearer than a living one: the living one is not looked at.
    auto source = assets.LoadTemplate("Game/Scenes/Hypnotherapy/Units/Nightmare");
    ASSERT_NE(source, nullptr);
    std::vector<EnemyView*> near;
    for (float d : {0.5f, 0.7f}) {
        // The copies come straight from the template and are placed under the level's root,
        // without passing through UnitsView, so the test's own list has to keep them.
        engine::SceneObject* copy = source->Instantiate(world, Find<LevelsView>()->LevelsRoot());
        auto* extra = copy->GetComponent<EnemyView>();
        // The flag is set by itself on purpose: this case needs dead bodies that the physics still
        // finds, whereas an enemy killed by damage has its collider switched off.
        extra->IsDead().SetValue(true);
        Put(*extra, at + glm::vec3(0, 0, d));
        near.push_back(extra);
    }
    Put(*enemy, at + glm::vec3(1.0f, 0, 0));
    // The dead bodies at 0.5 and 0.7 take both places of the search, so the living enemy at 1.0
    // goes unseen although it is well in reach. Reviving the one at 0.7 makes the same search
    // succeed.
    EXPECT_FALSE(player->TryFindEnemy());
    near[1]->IsDead().SetValue(false);
    EXPECT_TRUE(player->TryFindEnemy());
    EXPECT_EQ(player->CurrentEnemy(), near[1]);
}

TEST_F(HypnotherapyPlayTest, ADragWalksThePlayerAndAShortOneTurnsItWhileItSlowsDown) {
    Start();
    const glm::vec3 from = player->Object().GetTransform().Position();
    PointerFrame([this] { screen.script.Press({225, 600}); });
    PointerFrame([this] { screen.script.Move({225, 560}); });
    // The pointer stays held 40 pixels above its press for 60 frames, long enough to get up to
    // speed. Screen y grows downwards, so 600 to 560 is a drag up.
    for (int i = 0; i < 60; ++i) PointerFrame([] {});
    const glm::vec3 walked = player->Object().GetTransform().Position();
    EXPECT_GT(walked.z - from.z, 1.0f) << "screen up walks the world's forward";
    EXPECT_NEAR(walked.x, from.x, 0.05f);
    const float fast = player->CurrentSpeed();
    EXPECT_GT(fast, 2.0f);

    // Measured from the press at (225, 600) this is a drag of 0.05 pixel to the right. That is
    // below the 0.1 that makes a drag active, so the player slows down, but the raw vector still
    // points along +x and turns it.
    PointerFrame([this] { screen.script.Move({225.05f, 600}); });
    for (int i = 0; i < 30; ++i) PointerFrame([] {});
    EXPECT_LT(player->CurrentSpeed(), fast * 0.7f);
    const glm::vec3 facing = player->Object().GetTransform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1.0f, 0.01f) << "it turns to the short drag all the same";
    PointerFrame([this] { screen.script.Release({225.05f, 600}); });
    // The speed eases down during a short drag, but a release sets the animator's value to 0
    // within the same frame.
    EXPECT_FLOAT_EQ(player->animator.Get()->GetFloat("Speed"), 0.0f);
}

// Standing by the chest the player uses it on its own, 4 a use of its 12: a third gone each time.
TEST_F(HypnotherapyPlayTest, StandingByTheChestOpensItUseByUse) {
    Start();
    InteractableView* chest = objects->InteractableViews().front();
    std::vector<double> progress;
    auto seen = chest->Progress().OnChanged().Subscribe([&](const double& p) { progress.push_back(p); });
    int changes = 0;
    auto opened = objects->OnInteractableStateChanged.Subscribe([&](InteractableView&, bool) { ++changes; });
    Put(*player, chest->Object().GetTransform().Position() + glm::vec3(-1.0f, 0, 0));
    // Taken before the first use, so that the check below counts just the rebuild caused by the
    // opening.
    const uint64_t meshBefore = engine::SceneNavigation::Of(chest->Object()).Mesh().Version();
    // Stands in for the end of a walk: allowing movement again makes the player look for an object
    // at once, so the chest is already its current one on the next line, before a frame has run.
    player->DisableMove(false);
    EXPECT_EQ(player->CurrentInteractable(), chest);
    frames.RunFor(2);
    ASSERT_EQ(progress.size(), 3u);
    // 4 of 12 gone leaves 8/12, the next use 4/12, and the third nothing. The last value is tested
    // as at most 0, since a use may take more than is left.
    EXPECT_NEAR(progress[0], 2.0 / 3, 1e-9);
    EXPECT_NEAR(progress[1], 1.0 / 3, 1e-9);
    EXPECT_LE(progress[2], 0.0);
    EXPECT_TRUE(chest->IsComplete().Value());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::SceneNavigation::Of(chest->Object()).Mesh().Version(), meshBefore + 1)
        << "the opened chest no longer stands in the way";
    EXPECT_EQ(player->CurrentInteractable(), nullptr) << "an opened object is let go";
    EXPECT_FALSE(player->TryFindInteractableObject()) << "and not used again";
}

// The enemy notices the player, follows and strikes; the player, standing, strikes back until the enemy
// falls, whose death is reported once with its kind and takes its body out of every search.
TEST_F(HypnotherapyPlayTest, TheEnemyFollowsAndStrikesAndThePlayerFightsBackUntilItFalls) {
    Start();
    std::vector<const UnitId*> dead;
    auto deaths = units->OnUnitDead.Subscribe([&](const UnitId* id) { dead.push_back(id); });
    Put(*player, enemy->Object().GetTransform().Position() + glm::vec3(0, 0, 2.5f));
    frames.RunFor(0.5);
    EXPECT_EQ(enemy->Player(), player);
    int hits = 0;
    auto hit = enemy->OnHitEvent.Subscribe([&] { ++hits; });
    // Long enough for the approach and for blows from both sides. With the base damage of 20
    // against 60 health, three strikes of the player fell the enemy, while the player's 100 has to
    // outlast what it takes meanwhile.
    frames.RunFor(6);
    EXPECT_GT(hits, 0);
    EXPECT_LT(player->Health().Value(), 100);
    EXPECT_FALSE(player->IsDead().Value());
    EXPECT_TRUE(enemy->IsDead().Value());
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0]->Name(), "Nightmare");
    // With the collider off the physics no longer returns the body, so it cannot take one of the
    // two places in the player's search.
    EXPECT_FALSE(enemy->Object().GetComponent<engine::Collider>()->Enabled());
    EXPECT_FALSE(player->TryFindEnemy());
}

TEST_F(HypnotherapyPlayTest, AnEnemyStrikingAwayFromThePlayerHurtsNobody) {
    Start();
    const glm::vec3 at = enemy->Object().GetTransform().Position();
    // The player stands 0.8 behind an enemy that faces +z. Attack is then called by hand and no
    // frame runs in between, so the enemy has had no chance to notice the player; that is why even
    // the second strike, made facing it, does no harm.
    Put(*player, at + glm::vec3(0, 0, -0.8f));
    enemy->Object().GetTransform().SetRotation(glm::angleAxis(0.0f, glm::vec3(0, 1, 0)));  // facing +z
    enemy->Attack();
    EXPECT_DOUBLE_EQ(player->Health().Value(), 100) << "behind it";
    enemy->Object().GetTransform().SetRotation(glm::angleAxis(3.1415927f, glm::vec3(0, 1, 0)));
    enemy->Attack();
    EXPECT_DOUBLE_EQ(player->Health().Value(), 100) << "it strikes only the player it follows";
}

TEST_F(HypnotherapyPlayTest, ADeadPlayerTakesNoMoreDamageAndRespawnsWhereItFellWithFullHealth) {
    Start();
    Put(*player, {2, 0, -4});
    // 100 less 60 leaves 40, and the next 40 brings it to exactly 0, which already counts as dead.
    // The 10 after that must change nothing, or the health would read -10.
    player->Damage(60);
    EXPECT_DOUBLE_EQ(player->Health().Value(), 40);
    player->Damage(40);
    EXPECT_TRUE(player->IsDead().Value());
    EXPECT_TRUE(player->animator.Get()->GetBool("Dead"));
    player->Damage(10);
    EXPECT_DOUBLE_EQ(player->Health().Value(), 0);
    player->Respawn();
    EXPECT_FALSE(player->IsDead().Value());
    EXPECT_FALSE(player->animator.Get()->GetBool("Dead"));
    EXPECT_DOUBLE_EQ(player->Health().Value(), 100);
    EXPECT_NEAR(player->Object().GetTransform().Position().x, 2, 0.05f);
}

// Every two seconds the player heals by its recovery, never above its health.
TEST_F(HypnotherapyPlayTest, RecoveryHealsUpToTheHealthAndNoFurther) {
    Start();
    player->RecoveryParam()->SetValue(10);
    player->Health().SetValue(95);
    // The extra 0.05 s takes the run just past one healing tick: 95 + 10 would be 105 and stops at
    // 100.
    frames.RunFor(2.05);
    EXPECT_DOUBLE_EQ(player->Health().Value(), 100);
    player->Health().SetValue(80);
    // Two more seconds hold exactly one further tick, so 80 becomes 90 and not 100.
    frames.RunFor(2);
    EXPECT_DOUBLE_EQ(player->Health().Value(), 90);
}

// The portal tells every entry, but a run is won once: the first shows the win screen, which stops play,
// and completes the level; a later one opens nothing and completes nothing.
TEST_F(HypnotherapyPlayTest, TheFirstEntryIntoThePortalWinsTheRunAndALaterOneNothingMore) {
    Start();
    PortalView* portal = objects->Portal();
    int exits = 0;
    int completions = 0;
    auto told = portal->OnExitLevel.Subscribe([&] { ++exits; });
    auto completed = metaGames.OnLevelComplete.Subscribe([&] { ++completions; });
    const glm::vec3 at = portal->Object().GetTransform().Position();
    const auto& stack =
        Find<HypnotherapyUIScope>()->GetContainer()->Resolve<ModalsController<CanvasModal>>().TypedStack();
    // An entry is a crossing from outside to inside, so each round first puts the player 3 away
    // and lets a few frames notice it. Without that step the second round would find it still
    // inside and count nothing.
    for (int i = 0; i < 2; ++i) {
        Put(*player, at + glm::vec3(0, 0, -3));
        frames.Frames(3);
        Put(*player, at);
        frames.Frames(3);
        if (i == 0) {
            ASSERT_EQ(stack.size(), 2u);
            EXPECT_NE(stack.back()->GetComponent<HypnotherapyWinModal>(), nullptr);
            EXPECT_DOUBLE_EQ(frames.loop.GetTime().TimeScale(), 0.0) << "play stands on the win screen";
            EXPECT_TRUE(metaSlot.TryCompletedLevel("hypnotherapy_meta", "hypno_level_1"));
            // The win screen has stopped time. It is set going again by hand so that the second
            // entry is met by a running game, and the unchanged counts then show that the run is
            // won once, not that play stood still.
            frames.loop.GetTime().SetTimeScale(1);
        }
    }
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stack.size(), 2u) << "no second win screen";
}

// From a profit of 1000 with a soft bonus upgrade of 20: an enemy of coefficient 0.05 pays ceil(50 x 1.2),
// the level chest (0.5, the level's coefficient 1) 500 with no bonus, and its 2 crystals.
TEST_F(HypnotherapyPlayTest, DefeatedEnemiesAndOpenedChestsAddToTheRunsTotals) {
    // The profit is the base that the rewards are reckoned from, and it is set before the level
    // and its reward totals are made.
    metaGames.SetPreviousLevelProfit(1000);
    Start({{"SoftBonus", 20}});
    auto* totals = Find<RewardControllerUI>();
    ASSERT_NE(totals, nullptr);
    EXPECT_DOUBLE_EQ(totals->SoftAmount(), 0);
    // Far more than its 60 health, so one hit kills. The reward is booked inside the call, with no
    // frame needed.
    enemy->Damage(1000);
    EXPECT_DOUBLE_EQ(totals->SoftAmount(), 60);
    InteractableView* chest = objects->InteractableViews().front();
    // Three uses of 4 exhaust the chest's 12. The total goes from 60 to 560; had the bonus counted
    // for chests as well, it would be 660.
    for (int i = 0; i < 3; ++i) chest->Interact(4);
    EXPECT_TRUE(chest->IsComplete().Value());
    EXPECT_DOUBLE_EQ(totals->SoftAmount(), 560);
    EXPECT_DOUBLE_EQ(totals->HardAmount(), 2);
    chest->Interact(4);
    EXPECT_DOUBLE_EQ(totals->SoftAmount(), 560) << "an object pays once";
}

// Each unit gets a health bar and the chest its progress bar once the player has read its params; the
// player's bar hides at 0 health and shows again on a respawn.
TEST_F(HypnotherapyPlayTest, TheBarsFollowHealthAndTheChestsProgress) {
    Start();
    frames.Frames(2);
    auto* bars = Find<OverlaysUnits>();
    ASSERT_NE(bars, nullptr);
    ASSERT_TRUE(bars->IsCreated());
    UnitOverlay* playerBar = nullptr;
    InteractableOverlay* chestBar = nullptr;
    // The enemy's bar has the same type as the player's, so the object it is anchored to tells
    // them apart. The chest's bar is known by its type.
    for (engine::SceneObject* bar : bars->parent.Get()->Children()) {
        auto* unitBar = bar->GetComponent<UnitOverlay>();
        auto* anchor = bar->GetComponent<WorldAnchor>();
        if (unitBar && anchor && anchor->Anchor() == &player->Object()) playerBar = unitBar;
        if (auto* objectBar = bar->GetComponent<InteractableOverlay>()) chestBar = objectBar;
    }
    ASSERT_EQ(bars->parent.Get()->Children().size(), 3u) << "the player, the enemy, the chest";
    ASSERT_NE(playerBar, nullptr);
    ASSERT_NE(chestBar, nullptr);
    // Each bar pops up as it appears.
    EXPECT_LT(ElementNode(*playerBar)->Rect().localScale.x, 0.9f);
    // Half a second lets the pop-up finish, so the bar stands at its full size of 1.
    frames.RunFor(0.5);
    EXPECT_FLOAT_EQ(ElementNode(*playerBar)->Rect().localScale.x, 1.0f);
    engine::SceneObject& health = playerBar->healthSlider.Get()->Object();
    EXPECT_TRUE(health.ActiveSelf());
    player->Damage(1000);
    EXPECT_FALSE(health.ActiveSelf()) << "hidden at 0";
    player->Respawn();
    EXPECT_TRUE(health.ActiveSelf());
    EXPECT_FLOAT_EQ(playerBar->healthSlider.Get()->Get()->Value(), 100);

    // Strength 12, used by 4: shown at the first use and easing towards what is left, less a tenth.
    InteractableView* chest = objects->InteractableViews().front();
    EXPECT_FALSE(chestBar->IsShown()) << "untouched";
    chest->Interact(4);
    EXPECT_TRUE(chestBar->IsShown());
    // 8 of 12 left, less a tenth, is about 0.567. The target jumps there with the use, while the
    // slider is still on its way, which is why the test runs a second before reading it.
    EXPECT_NEAR(chestBar->TargetProgress(), 2.0 / 3 - 0.1, 1e-6);
    frames.RunFor(1);
    EXPECT_NEAR(chestBar->progressSlider.Get()->Get()->Value(), 2.0 / 3 - 0.1, 1e-4);
    chest->Interact(4);
    chest->Interact(4);
    EXPECT_FALSE(chestBar->IsShown()) << "hidden once opened";
}

TEST(HypnotherapyBars, ABarsSizeAndOffsetFollowTheCameraSizeOverItsFactor) {
    struct Case {
        float cameraSize, factor, scale;
        glm::vec3 offset;
    };
    // 0.25 over 0.5 gives 0.5, and the offset of 70 becomes 35. 1 over 0.5 gives 2: the size is
    // held at 1, but the offset still takes the full 2 and becomes 140. A factor of 0 gives 0 for
    // both instead of a division by zero.
    for (const Case& c : {Case{0.25f, 0.5f, 0.5f, {0, 35, 0}}, Case{1.0f, 0.5f, 1.0f, {0, 140, 0}},
                          Case{0.5f, 0.0f, 0.0f, {0, 0, 0}}}) {
        const BarScale scale = BarScale::Of(c.cameraSize, c.factor, {0, 70, 0});
        EXPECT_FLOAT_EQ(scale.scale, c.scale) << c.cameraSize;
        EXPECT_FLOAT_EQ(scale.offset.y, c.offset.y) << c.cameraSize;
    }
}

TEST(HypnotherapyBars, AParamIconTakesTheColourAfterItsFirstHash) {
    const engine::Color orange = engine::Color::FromBytes(0xFF, 0x80, 0x00);
    // The six digits after the hash are replaced and the rest of the tag stays. The bytes 255, 128
    // and 0 are written in upper-case hex, so 0 takes two digits as well: FF8000.
    EXPECT_EQ(HypnotherapyParamUI::ColoredIcon("<sprite name=\"Damage\" color=#000000>", orange),
              "<sprite name=\"Damage\" color=#FF8000>");
    // Here the result is no recoloured tag at all: a single question mark stands in for the whole
    // text.
    EXPECT_EQ(HypnotherapyParamUI::ColoredIcon("<sprite name=\"Unknown\" color=#000000>", orange), "?");
    EXPECT_EQ(HypnotherapyParamUI::ColoredIcon("<b>HP</b>", orange), "<b>HP</b>") << "no colour to change";
    EXPECT_EQ(HypnotherapyParamUI::ColoredIcon("#12", orange), "#12") << "too short to hold a colour";
}

// The HUD shows the player's own value of a param, the upgrade included, not the upgrade alone.
TEST_F(HypnotherapyPlayTest, TheParamDisplayShowsThePlayersOwnValue) {
    Start({{"Damage", 5}});
    frames.Frames(2);
    HypnotherapyParamUI* damage = nullptr;
    // The display may sit in the scene itself or on the HUD, which is reached through the stack of
    // screens, so the second place is searched if the first gives nothing. A display without a
    // param is passed over.
    for (engine::SceneObject* root : scene->Roots()) {
        for (auto* shown : root->GetComponentsInChildren<HypnotherapyParamUI>(true)) {
            if (shown->param && shown->param->Name() == "Damage") damage = shown;
        }
    }
    if (!damage) {
        auto* ui = Find<HypnotherapyUIScope>();
        const auto& stack = ui->GetContainer()->Resolve<ModalsController<CanvasModal>>().TypedStack();
        for (auto* shown : stack.front()->Object().GetComponentsInChildren<HypnotherapyParamUI>(true)) {
            if (shown->param && shown->param->Name() == "Damage") damage = shown;
        }
    }
    ASSERT_NE(damage, nullptr);
    // The base of 20 and the upgrade of 5; the upgrade alone would read 5.
    EXPECT_EQ(damage->valueText.Get()->text, "25");
}

// Dying opens the game over, whose countdown shows the whole seconds left; a respawn closes it and a second
// death opens it again; at the countdown's end the run ends.
TEST_F(HypnotherapyPlayTest, EachDeathOpensTheGameOverWhoseCountdownEndsTheRun) {
    // Start is not used, because it names a real clinic and this test needs the run's end to show
    // as a failed lookup. `enemy` and `objects` therefore stay null here.
    Play("hypno_level_1", "Nowhere");
    units = Find<UnitsView>();
    player = units->Player();
    ASSERT_NE(player, nullptr);
    const auto& stack =
        Find<HypnotherapyUIScope>()->GetContainer()->Resolve<ModalsController<CanvasModal>>().TypedStack();
    // Asked afresh at each use, since a pointer kept from before would not show that the screen
    // has closed. It gives null when just the HUD is open or when another kind of screen is on
    // top.
    const auto gameOver = [&]() -> HypnotherapyGameOverModal* {
        return stack.size() > 1 ? stack.back()->GetComponent<HypnotherapyGameOverModal>() : nullptr;
    };
    player->Damage(1000);
    frames.Frame();
    ASSERT_NE(gameOver(), nullptr);
    auto* timer = gameOver()->timerText.Get();
    ASSERT_NE(timer, nullptr);
    frames.Frame();
    EXPECT_EQ(timer->text, "10");
    gameOver()->Respawn();
    frames.Frames(2);
    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_FALSE(player->IsDead().Value());

    player->Damage(1000);
    frames.Frame();
    ASSERT_NE(gameOver(), nullptr) << "a second death shows it again";
    // Read again, as the second opening need not use the same text object as the first.
    timer = gameOver()->timerText.Get();
    // 9.5 of the 10 seconds leave half a second, which is shown rounded up as 1. One second more
    // passes the end, and the log then shows the attempt to return to the clinic.
    frames.RunFor(9.5);
    EXPECT_EQ(timer->text, "1");
    frames.RunFor(1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Location Nowhere is not found"), 1u) << "the run ended";
}

// The second level's ranged enemies, shots and traps. Its melee enemies are struck down first, so that only
// the ranged enemy a case looks at fights; the first stands at (4.5, 1.5) with reach 2 and range 7.
class HypnotherapyRangedTest : public HypnotherapyPlayTest {
protected:
    // Leaves ranged[0] as the one living enemy. ranged[1] is killed but stays in the list, where
    // the jump test looks at it again.
    void StartSecond() {
        Play("hypno_level_2");
        units = Find<UnitsView>();
        ASSERT_NE(units, nullptr);
        player = units->Player();
        ASSERT_NE(player, nullptr) << Errors();
        for (EnemyView* unit : units->Enemies()) {
            // Both kinds come in one list of EnemyView, so the cast tells them apart: it is null
            // for a melee enemy.
            if (auto* shooter = dynamic_cast<RangeEnemyView*>(unit))
                ranged.push_back(shooter);
            else
                unit->Damage(1000);
        }
        ASSERT_EQ(ranged.size(), 2u);
        ranged[1]->Damage(1000);
        // It heals not, and strikes back for nothing: the shooters stand where they were made.
        player->RecoveryParam()->SetValue(0);
        const ParamId* damage = nullptr;
        IParam* strike = nullptr;
        ASSERT_TRUE(ParamIds::TryGet("Damage", damage) && player->TryGetParam(damage, strike));
        strike->SetValue(0);
        // More than 11 from the first shooter, well beyond its range of 7, so no fight begins
        // before a test places the player.
        Put(*player, {-4, 0, -6});
        frames.Frame();
    }

    // A shot made as a ranged enemy makes it, from `from` at the player.
    ProjectileView* Shoot(glm::vec3 from, float afterHit) {
        auto source = assets.LoadTemplate("Game/Scenes/Hypnotherapy/Objects/Shot");
        ProjectileData data("Player", 7, &player->Object());
        // The shot gets its data by injection. A child scope adds this one record to what the
        // screens' scope already offers, so a shot's target and damage stay its own.
        auto scope = Find<HypnotherapyUIScope>()->GetContainer()->CreateChild(
            "Shot", [&data](engine::ContainerBuilder& b) { b.RegisterInstance(data); });
        engine::SceneObject* copy = source->Instantiate(world, Find<LevelsView>()->levelPlace.Get());
        copy->GetTransform().SetPosition(from);
        scope->InjectObject(*copy);
        auto* shot = copy->GetComponent<ProjectileView>();
        // Set before a frame has run, so the shot cannot have hit yet and the value holds for its
        // first hit.
        shot->afterHitLifeSecond = afterHit;
        return shot;
    }

    std::vector<RangeEnemyView*> ranged;
};

TEST_F(HypnotherapyRangedTest, ARangedEnemyShootsOnlyBetweenItsReachAndItsRange) {
    StartSecond();
    RangeEnemyView* shooter = ranged[0];
    const glm::vec3 at = shooter->Object().GetTransform().Position();
    // 1.5 is inside the reach of 2. From patrol the enemy begins only on a player farther away
    // than that, so it neither attacks nor takes the player as its own.
    Put(*player, at - glm::vec3(1.5f, 0, 0));
    frames.RunFor(0.5);
    EXPECT_EQ(shooter->CurrentState(), EnemyView::State::Patrol) << "too near to begin";
    EXPECT_EQ(shooter->Player(), nullptr);

    int shots = 0;
    auto fired = shooter->OnAttackEvent.Subscribe([&] { ++shots; });
    // 5 lies between the reach of 2 and the range of 7. Half a second is enough to start the
    // attack; the 2.5 s after it cover the firing and the flight.
    Put(*player, at - glm::vec3(5, 0, 0));
    frames.RunFor(0.5);
    EXPECT_EQ(shooter->CurrentState(), EnemyView::State::Attack);
    EXPECT_TRUE(Fighting(*shooter));
    frames.RunFor(2.5);
    EXPECT_GE(shots, 1);
    EXPECT_LT(player->Health().Value(), 100) << "its shot flew to the player";

    // Exactly at its reach it keeps attacking, but shoots not; beyond its range it lets the player go.
    const glm::vec3 now = shooter->Object().GetTransform().Position();
    Put(*player, now - glm::vec3(2, 0, 0));
    shots = 0;
    // Attack and CompleteAttack are called by hand and no frame runs between them, so the changes
    // of state come from these calls alone. At exactly 2 no shot is made but the attack goes on;
    // at 7.5 the player is let go.
    shooter->Attack();
    shooter->CompleteAttack();
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(shooter->CurrentState(), EnemyView::State::Attack);
    Put(*player, now - glm::vec3(7.5f, 0, 0));
    shooter->CompleteAttack();
    EXPECT_EQ(shooter->CurrentState(), EnemyView::State::Patrol);
    EXPECT_FALSE(Fighting(*shooter));
    EXPECT_EQ(shooter->Player(), nullptr);
    EXPECT_EQ(Errors(), "");
}

// A shot flies through the enemies in its way and hurts the player; one whose way a wall bars ends there.
TEST_F(HypnotherapyRangedTest, AShotPassesEnemiesHurtsThePlayerAndEndsOnAWall) {
    StartSecond();
    Put(*player, {-2, 0, 0});
    Put(*ranged[0], {-2, 0, 2});  // in the way, and the player is not yet beyond its reach
    ProjectileView* shot = Shoot({-2, 0.9f, 2.5f}, 0.9f);
    // The handle can still be asked after the shot is gone and is then false, which the bare
    // pointer could not tell.
    engine::Handle<ProjectileView> kept(shot);
    int hits = 0;
    int ended = 0;
    auto hit = shot->OnHitEvent.Subscribe([&] { ++hits; });
    auto end = shot->OnDestroyEvent.Subscribe([&] { ++ended; });
    // The limit of 120 frames makes a shot that misses fail the check below instead of looping for
    // good.
    for (int i = 0; i < 120 && hits == 0; ++i) frames.Frame();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ended, 0) << "the enemy was flown through";
    EXPECT_DOUBLE_EQ(player->Health().Value(), 93);
    frames.Frame();
    EXPECT_FALSE(kept) << "0.9 s after a hit is no whole second: it ends at once";

    // The level's wall along z -1.5 stands between the shot and the player.
    Put(*player, {2, 0, -4});
    shot = Shoot({2, 0.9f, 1}, 0);
    auto wall = shot->OnDestroyEvent.Subscribe([&] { ++ended; });
    for (int i = 0; i < 120 && ended == 0; ++i) frames.Frame();
    EXPECT_EQ(ended, 1) << "a wall ends it";
    // Still 93: nothing heals here, so a second hit of 7 would show as 86.
    EXPECT_DOUBLE_EQ(player->Health().Value(), 93);
}

// At 60 % of its health a hit of 15 % leaves it at 45 %: it jumps, once, to a reachable point of its ring,
// leaving its effect behind; a hit that kills it makes no jump.
TEST_F(HypnotherapyRangedTest, ABadlyHurtRangedEnemyJumpsAwayOnceButNotOnAKillingHit) {
    // The jump picks a random point, so the seed is fixed before the scene is loaded to give the
    // same run each time.
    engine::Random::Seed(3);
    StartSecond();
    RangeEnemyView* shooter = ranged[0];
    const double maximum = shooter->HealthParam()->Value();
    const glm::vec3 from = shooter->Object().GetTransform().Position();
    int jumps = 0;
    auto jumped = shooter->OnTeleportUse.Subscribe([&] { ++jumps; });
    shooter->Damage(0.4 * maximum);
    EXPECT_EQ(jumps, 0);
    shooter->Damage(0.15 * maximum);
    EXPECT_EQ(jumps, 1);
    // Active means that the jump is still to come: the flag is true until the jump and false from
    // then on, which is what stops a second one.
    EXPECT_FALSE(shooter->IsTeleportActive());
    // Within the ring, or at the mesh point nearest to where the ring fell off the floor.
    const float moved = glm::distance(shooter->Object().GetTransform().Position(), from);
    EXPECT_GT(moved, 0.5f);
    EXPECT_LE(moved, 5.01f);
    bool effect = false;
    for (engine::SceneObject* sibling : shooter->Object().Parent()->Children())
        effect = effect || sibling->Name() == "Teleport";
    EXPECT_TRUE(effect);
    shooter->Damage(0.05 * maximum);
    EXPECT_EQ(jumps, 1) << "a later hit jumps no more";
    // It was struck down in StartSecond by one hit that took it from full health past the mark for
    // a jump and past 0 together. Death is decided first, so its jump stays unused.
    EXPECT_TRUE(ranged[1]->IsDead().Value());
    EXPECT_TRUE(ranged[1]->IsTeleportActive()) << "the hit that struck it down made no jump";
}

// A trap fires by its own animation and hurts only a living player in its box.
TEST_F(HypnotherapyRangedTest, ATrapHurtsALivingPlayerInItsBoxWhenItFires) {
    StartSecond();
    auto* trap = Find<TrapView>();
    ASSERT_NE(trap, nullptr);
    const glm::vec3 at = trap->Object().GetTransform().Position();
    Put(*player, at + glm::vec3(0, 0, 2));
    // Enable is the moment the trap fires. Calling it here tests the box by itself; further down
    // the trap's own animation has to reach that moment.
    trap->Enable();
    EXPECT_DOUBLE_EQ(player->Health().Value(), 100) << "beside it";
    Put(*player, at + glm::vec3(0.3f, 0, 0));
    trap->Enable();
    EXPECT_DOUBLE_EQ(player->Health().Value(), 100 - trap->damage);
    // Long enough for the animation to fire at least once. It may fire more often, so the test
    // asks for less health and not for an exact amount.
    frames.RunFor(2.6);
    EXPECT_LT(player->Health().Value(), 100 - trap->damage) << "its cycle fired it";
    player->Damage(1000);
    const double dead = player->Health().Value();
    trap->Enable();
    EXPECT_DOUBLE_EQ(player->Health().Value(), dead) << "a dead player is spared";
    EXPECT_EQ(Errors(), "");
}

// The scene as the player sees it, drawn in a window under Xvfb and compared with the committed picture: the
// second level in its fog and background, the stick under a drag, the pause button.
class WindowHypnotherapyScene : public HypnotherapySceneTest {
protected:
    // Without a display the base gets null and falls back to the renderer that draws nothing; the
    // tests then skip, as there is no picture to compare.
    WindowHypnotherapyScene()
        : HypnotherapySceneTest(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Lays out the canvases, clears to the camera's background, draws the world and then the
    // canvases over it; another order would hide one behind the other. The viewport follows the
    // window's real output size. The tests take false to mean that the picture was written, not
    // compared.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(drawn.Camera().Background());
        drawn.Camera().SetViewport(window->OutputSize());
        drawn.Draw(*window);
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
    // The shipped English texts.
    void StartTexts() {
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        // Reads the whole file as it is, line ends included, since the table is parsed from one
        // string.
        const std::string tsv{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        texts.StartGeneral(tsv);
    }

    test::LocalizationFixture texts;
};

TEST_F(WindowHypnotherapyScene, TheSceneMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    // Seeded before Play, because the enemies draw their points from the start of the scene; a
    // later seed would leave the picture to chance.
    engine::Random::Seed(7);  // the enemies' patrol points
    Play("hypno_level_2");
    frames.RunFor(1);
    PointerFrame([this] { screen.script.Press({225, 600}); });
    // One pixel is enough to make the drag active and bring up the stick; the next frame then
    // takes the knob to its place in the picture.
    PointerFrame([this] { screen.script.Move({226, 600}); });
    PointerFrame([this] { screen.script.Move({290, 560}); });
    const bool wrote = !Matches("hypnotherapy_scene");
    // Checked before the skip, so that a run which wrote the picture still reports what was
    // logged.
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

// The win over the first level, its enemy defeated and its chest opened: the totals it pays.
TEST_F(WindowHypnotherapyScene, TheWinScreenMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    engine::Random::Seed(7);
    metaGames.SetPreviousLevelProfit(1000);
    // Started before Play, so that the HUD and the win screen find their words when they are
    // built.
    StartTexts();
    Play("hypno_level_1");
    auto* units = Find<UnitsView>();
    auto* objects = Find<InteractablesView>();
    ASSERT_NE(units->Player(), nullptr);
    units->Enemies().front()->Damage(1000);
    // Three uses of 4 open the chest of strength 12, so its reward is in the totals before the
    // portal ends the run.
    for (int i = 0; i < 3; ++i) objects->InteractableViews().front()->Interact(4);
    frames.RunFor(1);
    Put(*units->Player(), objects->Portal()->Object().GetTransform().Position());
    // Gives the portal time to notice the player and the win screen time to finish opening before
    // it is drawn.
    frames.RunFor(1);
    ASSERT_EQ(Stack().size(), 2u);
    ASSERT_NE(Stack().back()->GetComponent<HypnotherapyWinModal>(), nullptr);
    const bool wrote = !Matches("hypnotherapy_win");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw::minigame
