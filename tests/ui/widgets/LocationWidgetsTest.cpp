/*
 * Checks two widgets tied to the modules of a location: one reveals elements once a module of its
 * kind is owned, the other passes a button click on to the first owned module of its kind. A test
 * first adds module views, elements and widgets below the root, all inactive, and fills in their
 * fields. StartScene then builds the container, activates the views and widgets, injects the root
 * and runs a frame. After that, ownership changes through Upgrade and DownUpgrade, and the effects
 * are read from the elements or from the location view's intents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/remote/KeyInfo.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "logic/locations/LocationsFixture.h"
#include "logic/modules/ModuleController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/widgets/ButtonActivator.h"
#include "ui/widgets/CallModuleInteractButton.h"

namespace bw {
namespace {

// The town's location view over two beds and a room, and a screen object whose widgets the scene's scope
// injects with the location, its view and the remote keys.
class LocationWidgetsTest : public test::LocationsFixture {
protected:
    // Call it once, after everything is set up: objects added later are neither activated nor
    // injected here. Without an argument there are no remote keys, so no widget finds a rule for
    // its key.
    void StartScene(std::vector<KeyInfo> remoteKeys = {}) {
        keys = std::make_shared<RemoteBalanceKeysInfo>(std::move(remoteKeys));
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*town);
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*modules);
        // The cast is there because the id is reachable only as const while registration takes a
        // mutable reference; the id remains the town's.
        builder.RegisterInstance(const_cast<LocationId&>(*town->Id()));
        builder.RegisterInstance(*keys);
        builder.RegisterComponent(*view);
        sceneScope = builder.Build("scene");
        for (engine::SceneObject* object : made) object->SetActive(true);
        sceneScope->InjectObject(root);
        frames.Frame();
    }
    // Made inactive so that the id and the rectangle are set before the view wakes.
    ModuleView& AddView(const char* name, const char* module) {
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.SetActive(false);
        made.push_back(&object);
        auto& moduleView = object.AddComponent<ModuleView>();
        moduleView.id = Module(module);
        moduleView.rect = {0, 0, 4, 2};
        return moduleView;
    }
    // A widget object below the root, inactive until the scene starts.
    engine::SceneObject& Widget(const char* name) {
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.SetActive(false);
        made.push_back(&object);
        return object;
    }
    // Unlike a widget or a view, an element is not put in `made`, so StartScene leaves it
    // inactive. If it shows up later, the activator did it.
    engine::SceneObject& Element(const char* name) {
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.SetActive(false);
        return object;
    }

    // The container is declared after the town and the keys and is therefore destroyed before
    // them, while it still refers to them. `made` holds plain pointers to objects created in the
    // world, and view is initialised from root, so root has to come first.
    std::unique_ptr<LocationController> town = MakeLocation();
    std::shared_ptr<RemoteBalanceKeysInfo> keys;
    std::unique_ptr<engine::Container> sceneScope;
    engine::SceneObject& root = world.CreateObject("Location");
    LocationView* view = &root.AddComponent<LocationView>();
    std::vector<engine::SceneObject*> made;
};

TEST_F(LocationWidgetsTest, ButtonActivatorShowsItsElementsOnceAModuleOfItsKindIsOwnedAndKeepsThem) {
    ModuleView& first = AddView("Bed", "Bed");
    engine::SceneObject& badge = Element("Badge");
    engine::SceneObject& label = Element("Label");
    auto& activator = Widget("Activator").AddComponent<ButtonActivator>();
    activator.moduleId = Module("Bed");
    activator.remoteBalanceKey = "beds_shown";  // not listed: no remote rule
    activator.activateElements = {badge, label};
    StartScene();
    frames.Frame();
    EXPECT_FALSE(activator.IsActive());
    EXPECT_FALSE(badge.ActiveSelf());
    // The change arrives during the call: no frame runs between the upgrade and the checks.
    first.Module()->Upgrade();
    EXPECT_TRUE(activator.IsActive());
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_TRUE(label.ActiveSelf());
    first.Module()->DownUpgrade();
    EXPECT_TRUE(badge.ActiveSelf()) << "ownership never hides them again";
}

TEST_F(LocationWidgetsTest, ARemoteValueBelowOneKeepsTheElementsHiddenWhateverIsOwned) {
    ModuleView& bed = AddView("Bed", "Bed");
    engine::SceneObject& badge = Element("Badge");
    // Switched on beforehand, so that finding it hidden after the start proves the activator hid
    // it, not that it was never shown.
    badge.SetActive(true);
    auto& activator = Widget("Activator").AddComponent<ButtonActivator>();
    activator.moduleId = Module("Bed");
    activator.remoteBalanceKey = "beds_shown";
    activator.activateElements = {badge};
    StartScene({{"beds_shown", "0"}});
    frames.Frame();
    EXPECT_FALSE(badge.ActiveSelf()) << "hidden at start";
    bed.Module()->Upgrade();
    EXPECT_FALSE(activator.IsActive());
    EXPECT_FALSE(badge.ActiveSelf()) << "still hidden once owned";
}

// The town gives its second bed at the start: the first owned bed is that one until the first is bought.
TEST_F(LocationWidgetsTest, CallModuleInteractButtonTapsTheFirstOwnedModuleOfItsKind) {
    ModuleView& first = AddView("Bed", "Bed");
    ModuleView& second = AddView("Bed", "Bed");
    AddView("Room", "Room");
    engine::SceneObject& object = Widget("Shortcut");
    object.AddComponent<engine::UiElement>();
    auto& button = engine::UiElement::Of(object)->Node().AddComponent<engine::Button>();
    auto& shortcut = object.AddComponent<CallModuleInteractButton>();
    shortcut.moduleId = Module("Bed");
    // No view is added for this kind and the object has no button, so the test calls Show directly
    // to see it report failure.
    auto& absent = Widget("None").AddComponent<CallModuleInteractButton>();
    absent.moduleId = Module("Kitchen");
    std::vector<ModuleView*> opened;
    // Both intents feed one list, so the order and number of taps are checked whichever of the two
    // a tap raises.
    view->OnModuleIntent().AddListener([&](ModuleView& tapped) { opened.push_back(&tapped); });
    view->OnBuildIntent().AddListener([&](ModuleView& tapped) { opened.push_back(&tapped); });
    StartScene();
    frames.Frame();
    // The steps below depend on this start: with the second bed alone owned, the tap must skip the
    // first view.
    ASSERT_FALSE(first.IsOwned());
    ASSERT_TRUE(second.IsOwned());
    button.OnClick.Raise();
    EXPECT_EQ(opened, std::vector<ModuleView*>{&second});
    // Now both beds are owned, and the one whose view was added first wins.
    first.Module()->Upgrade();
    button.OnClick.Raise();
    EXPECT_EQ(opened, (std::vector<ModuleView*>{&second, &first}));
    EXPECT_FALSE(absent.Show()) << "no view of the kind";
    // The failed Show must not have raised an intent either, so the list still holds the two
    // earlier taps.
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
}  // namespace bw
