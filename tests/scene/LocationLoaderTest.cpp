/*
 * Steps a location loader through a first load, switches and a failed load, and compares what it
 * reported, in order. The fixture subscribes to progress, start and finish before the first load,
 * and Follow() adds a location's activations to the same event list, so one vector shows the order
 * across all of them. Start() injects the loader and begins the first load, and FinishLoad() runs
 * a load to its end; a later switch needs its location owned first. Other tests look at the
 * scene's scope, the low-memory delays and the loading screen.
 */
#include "TestPaths.h"
#include "scene/LocationLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/startup/LocationScope.h"
#include "scene/AnimationMocks.h"
#include "scene/IBounded.h"
#include "scene/LoaderStage.h"
#include "scene/LoadingScreen.h"
#include "scene/LocationView.h"
#include "scene/LocationViewScope.h"
#include "scene/ModuleView.h"
#include "scene/SceneTypes.h"
#include "sdk/DummyPlugin.h"
#include "sdk/KorvenitLocator.h"
#include "support/TempFolder.h"

namespace bw {
namespace {

// A child scope of a location scene, made from a template one frame after the scene's scope is built.
class Subscope final : public engine::LifetimeScope {};

// The SDK's delayed calls as the test sees them.
class DelayRecorder final : public DummyPlugin {
public:
    // The stage holds this as its first member, so it is registered before the stage makes its
    // loader and unregistered after the loader is destroyed.
    DelayRecorder() { KorvenitLocator::Register(*this); }
    ~DelayRecorder() override { KorvenitLocator::Unregister(*this); }
    // The callback is dropped and only the delay kept, so nothing that was put off runs here.
    void ExecuteWithDelay(float delay, std::function<void()>) override { delays.push_back(delay); }
    std::vector<float> delays;
};

// A start scene whose loading object carries the loader and the gate, under a controller scope that
// injects it, over the module fixture's two locations (Town and Hill) and their scenes.
class LocationLoaderTest : public test::LoaderStage<DelayRecorder> {
protected:
    // The stage has built the loader by now but not injected it, so these subscriptions catch the
    // first load from its first value.
    LocationLoaderTest() : LoaderStage(std::string(BW_TEST_FIXTURES_DIR) + "/modules", RegisterTypes) {
        subscriptions.push_back(loader->LoadingProgress().OnChanged().Subscribe(
            [this](const float& value) { progress.push_back(value); }));
        subscriptions.push_back(loader->OnLoadingStart().Subscribe([this] { events.push_back("start"); }));
        subscriptions.push_back(loader->OnLoadingFinish().Subscribe([this] { events.push_back("finish"); }));
    }
    // Static, because it goes to the stage as a plain function pointer before this object's own
    // part is built.
    static void RegisterTypes(engine::TypeRegistry& types) {
        SceneTypes::Register(types);
        types.Register<Subscope>("Test.Subscope").Base<engine::Component>();
    }

    // Records each change of activity with the scene on show at that moment, which tells whether a
    // location was switched off before its scene was unloaded. The location must already be owned,
    // and the name must outlive the subscription, as only its pointer is captured; string literals
    // do.
    void Follow(const char* name) {
        LocationController& location = Owned(name);
        subscriptions.push_back(location.OnActivated().Subscribe([this, name](bool active) {
            const engine::Scene* shown = loader->CurrentScene();
            events.push_back(std::string(name) + (active ? " active" : " inactive") + " with " +
                             (shown ? shown->Name() : std::string("no scene")));
        }));
    }
    LocationView* ShownView() const { return world.FindComponent<LocationView>(false); }

    // Each value is the mean of the fake and the pure progress: a fake quarter with nothing loaded
    // gives (0.25 + 0) / 2 = 0.125, and with the scene in (0.25 + 1) / 2 = 0.625.
    std::vector<float> progress;
    std::vector<std::string> events;
    // Declared last and so destroyed first, before the lists its callbacks write to and before the
    // stage takes the loader down.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(LocationLoaderTest, TheFirstLoadShowsTheCurrentLocationWithTheProgressOfItsSteps) {
    Start();
    Follow("Town");
    EXPECT_TRUE(loader->IsLoading().Value());
    ASSERT_NE(loader->ScopeOf(Location("Town")), nullptr) << "every owned location has its scope first";
    EXPECT_EQ(loader->ScopeOf(Location("Town"))->Object().Name(), "Town");
    EXPECT_EQ(loader->ScopeOf(Location("Town"))->Object().Parent()->Name(), LocationLoader::ScopesObjectName);

    FinishLoad();
    // Frame by frame (a quarter of the fake time each): the fake progress at a quarter, halved with no
    // pure progress; in that frame the gate opens and the scene is in (pure progress 1); the fake
    // progress fills in three more frames (its last step is not shown); a frame after it is full the
    // location is active and the bar full.
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.625f, 0.75f, 0.875f, 1.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "Town active with Town", "finish"}));
    EXPECT_TRUE(Owned("Town").IsActive());
    // The scene is in early, yet the load lasts the whole fake duration: four frames of 0.75 s
    // make 3 s.
    EXPECT_GE(frames.loop.GetTime().UnscaledNow(), loader->fakeLoadingDuration);
    LocationView* view = ShownView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Location(), &Owned("Town")) << "the scene's scope stands under the location's";
    EXPECT_EQ(view->ModuleViews().size(), 5u);
    EXPECT_TRUE(Owned("Town").IsRegistrationFinished());
}

TEST_F(LocationLoaderTest, ASwitchDeactivatesAndUnloadsTheShownSceneThenLoadsTheOtherUnderItsOwnScope) {
    Start();
    FinishLoad();
    controller->Own(Location("Hill"));
    ASSERT_NE(loader->ScopeOf(Location("Hill")), nullptr) << "a location owned later gets its scope at once";
    EXPECT_FALSE(Owned("Hill").IsRegistrationFinished()) << "its scene did not load";
    // Kept for the comparison after the return to Town: the module controllers have to outlive the
    // scene whose views point to them.
    ModuleController* townRoom = ShownView()->ModuleViews().front()->Module();
    Follow("Town");
    Follow("Hill");
    progress.clear();
    events.clear();

    ASSERT_TRUE(controller->TrySetLocation(Location("Hill")));
    FinishLoad();
    // Town is switched off while its scene still shows, and Hill is switched on only once its own
    // scene is in.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "Town inactive with Town", "Hill active with Hill",
                                                "finish"}));
    // From 0; the gate opens a frame later; the unload is done a frame after it (pure 0.381966 with the
    // fake progress at a half) and the load follows at once (pure 1).
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.125f, 0.25f, (0.5f + LocationLoader::UnloadShare) / 2,
                                            0.75f, 0.875f, 1.0f}));
    EXPECT_EQ(world.FindScene("Town"), nullptr);
    EXPECT_EQ(ShownView()->Location(), &Owned("Hill"));
    // Only Town's scene has gone. Both location scopes still stand, and each container resolves
    // its own controller.
    EXPECT_NE(loader->ScopeOf(Location("Town"))->GetContainer(),
              loader->ScopeOf(Location("Hill"))->GetContainer());
    EXPECT_EQ(&loader->ScopeOf(Location("Town"))->GetContainer()->Resolve<LocationController>(),
              &Owned("Town"));
    EXPECT_EQ(&loader->ScopeOf(Location("Hill"))->GetContainer()->Resolve<LocationController>(),
              &Owned("Hill"));

    ASSERT_TRUE(controller->TrySetLocation(Location("Town")));
    FinishLoad();
    EXPECT_EQ(ShownView()->ModuleViews().front()->Module(), townRoom)
        << "the scene shown again receives the same controllers";
}

TEST_F(LocationLoaderTest, ASceneThatCannotBeReadLeavesTheShownLocationAndItsScene) {
    // The same content, with the hill's scene broken.
    test::TempFolder copy;
    std::filesystem::copy(std::string(BW_TEST_FIXTURES_DIR) + "/modules", copy.Path(),
                          std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the database is made over the folder. The text stops inside the list of objects,
    // which makes it invalid JSON.
    std::ofstream(copy.Path() / "Game/Scenes/Hill.json") << "{\"name\": \"Hill\", \"objects\": [";
    engine::AssetDatabase broken(copy.Path(), engine::TypeRegistry::Shared());
    // In place before Start(), so that it is there when the first load begins. The controller's
    // existence check still asks the stage's own assets and does not see the damage.
    provided.push_back(world.Services().Provide(broken));
    Start();
    FinishLoad();
    controller->Own(Location("Hill"));
    // Read before the failed switch; finding the same value afterwards shows that the town's state
    // was left alone.
    const double money = Owned("Town").RootModule().Params().begin()->second->Value();
    events.clear();
    // Followed only after the first load has finished, so an activation in the list could only
    // come from the failed switch.
    Follow("Town");
    Follow("Hill");

    ASSERT_TRUE(controller->TrySetLocation(Location("Hill")));
    FinishLoad();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Game/Scenes/Hill.json"));
    EXPECT_EQ(controller->CurrentLocation().Value(), &Owned("Town")) << "back to the shown location";
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"})) << "nothing was deactivated or reloaded";
    EXPECT_TRUE(Owned("Town").IsActive());
    EXPECT_FALSE(Owned("Hill").IsActive());
    ASSERT_NE(world.FindScene("Town"), nullptr);
    EXPECT_EQ(ShownView()->Location(), &Owned("Town"));
    EXPECT_EQ(Owned("Town").RootModule().Params().begin()->second->Value(), money);
    frames.Frames(10, Step);
    EXPECT_FALSE(loader->IsLoading().Value()) << "no second load follows";
}

TEST_F(LocationLoaderTest, TheScenesScopeRegistersItsComponentsAndClipsAndMakesItsSubscopesAFrameLater) {
    Start();
    // The scope arrives with the scene, some frames into the load. Stepping one frame at a time
    // and stopping as soon as it is found catches the frame in which it was built, where the
    // subscope must still be absent.
    auto* sceneScope = world.FindComponent<LocationViewScope>();
    for (int i = 0; i < 10 && !sceneScope; ++i) {
        frames.Frame(Step);
        sceneScope = world.FindComponent<LocationViewScope>();
    }
    ASSERT_NE(sceneScope, nullptr);
    ASSERT_TRUE(sceneScope->IsBuilt());
    EXPECT_EQ(sceneScope->ParentScope(), loader->ScopeOf(Location("Town")));
    EXPECT_EQ(world.FindComponent<Subscope>(), nullptr) << "not in the frame the scope was built";
    engine::Container& container = *sceneScope->GetContainer();
    EXPECT_EQ(container.TryResolve<LocationView>(), world.FindComponent<LocationView>());
    auto* kitchen = container.TryResolve<ModuleView>();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->Id(), Module("Kitchen"));
    EXPECT_EQ(container.TryResolve<IBounded>(), kitchen) << "under its interfaces too";
    std::vector<std::string> names;
    // The names are compared in the order All() yields them, so a change of that order fails the
    // check too.
    for (const auto& [name, clip] : container.Resolve<AnimationMocks>().All()) {
        EXPECT_NE(clip, nullptr) << name;
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Action", "Idle", "Item", "Run", "Walk"}));

    frames.Frame(Step);
    auto* subscope = world.FindComponent<Subscope>();
    ASSERT_NE(subscope, nullptr);
    EXPECT_EQ(subscope->ParentScope(), sceneScope);
    EXPECT_EQ(subscope->Object().Parent(), &sceneScope->Object());
    EXPECT_TRUE(subscope->IsBuilt());
}

TEST_F(LocationLoaderTest, TheLoaderWatchesForLowMemoryFromItsStart) {
    // Only a frame is run and nothing is injected: the watch must work without the controller
    // scope.
    frames.Frame(Step);
    frames.loop.Application().OnLowMemory.Raise();
    EXPECT_EQ(sdk.delays, (std::vector<float>{0.25f, 0.5f, 0.75f}));
}

// The loading screen beside the loader covers the window from the first frame until the first load has
// ended, and again through every later load, its bar filled with the loader's progress, in per cent too.
TEST_F(LocationLoaderTest, TheLoadingScreenCoversTheStartAndEveryLoadWithItsProgress) {
    // Built inactive, so that the bar and the percent text are linked before the screen wakes.
    engine::SceneObject& screen = world.CreateObject("LoadingScreen");
    screen.SetActive(false);
    screen.SetParent(&loader->Object(), false);
    screen.AddComponent<engine::UiElement>();
    auto& loading = screen.AddComponent<LoadingScreen>();
    engine::SceneObject& fill = world.CreateObject("Fill");
    fill.SetParent(&screen, false);
    fill.AddComponent<engine::UiElement>();
    loading.bar = engine::Handle<engine::UiImage>(&fill.AddComponent<engine::UiImage>());
    engine::SceneObject& percent = world.CreateObject("Percent");
    percent.SetParent(&screen, false);
    percent.AddComponent<engine::UiElement>();
    loading.percent = engine::Handle<engine::UiText>(&percent.AddComponent<engine::UiText>());
    screen.SetActive(true);

    // Start() would run this frame and inject in one go; the two are split here so that the screen
    // can be looked at before any load.
    frames.Frame(Step);
    EXPECT_TRUE(screen.ActiveSelf()) << "up before anything loads";
    ASSERT_NE(loading.bar->Get(), nullptr);
    EXPECT_EQ(loading.bar->Get()->fillMethod, engine::Image::FillMethod::Horizontal);
    EXPECT_EQ(loading.bar->Get()->fillAmount, 0.0f);
    EXPECT_EQ(loading.percent->Get()->GetText(), "0 %");

    loader->Inject(*controllers->GetContainer());
    std::vector<float> fills;
    // Stands in for FinishLoad() so that the bar is sampled before each frame. The fill left by
    // the last frame comes after the last sample and is checked on its own below. The limit of 100
    // keeps a load that never ends from hanging the test.
    for (int i = 0; i < 100 && loader->IsLoading().Value(); ++i) {
        EXPECT_TRUE(screen.ActiveSelf());
        fills.push_back(loading.bar->Get()->fillAmount);
        frames.Frame(Step);
    }
    EXPECT_FALSE(screen.ActiveSelf()) << "gone once the clinic is shown";
    EXPECT_EQ(loading.bar->Get()->fillAmount, 1.0f);
    EXPECT_EQ(loading.percent->Get()->GetText(), "100 %");
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar never goes back";
    EXPECT_EQ(log->Count(engine::LogLevel::Information, "The first location is shown, "), 1u);

    controller->Own(Location("Hill"));
    // No frame runs between the switch and the two checks after it, so the screen has to come up
    // and its bar drop to 0 while the location is being set.
    ASSERT_TRUE(controller->TrySetLocation(Location("Hill")));
    EXPECT_TRUE(screen.ActiveSelf()) << "up again for the switch";
    EXPECT_EQ(loading.bar->Get()->fillAmount, 0.0f);
    FinishLoad();
    EXPECT_FALSE(screen.ActiveSelf());
    EXPECT_EQ(log->Count(engine::LogLevel::Information, "The first location is shown, "), 1u)
        << "the start is timed once";
}

}  // namespace
}  // namespace bw
