/*
 * Runs a LocationView and the ModuleViews below it against a real LocationController, in a scene
 * put together in code. AddView makes each view on a sleeping object, the test hangs children,
 * rules and components on it, and Start wakes the lot, injects the root and steps one frame. Only
 * then do the views have modules, so whatever registration reads has to be in place before Start,
 * and the tests reach modules through their views afterwards. The checks then change a module or
 * call a view and compare what the scene shows: active children, materials, scales, intents or the
 * order of a walk.
 */
#include "scene/ModuleView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/WorldCamera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldTaps.h"
#include "logic/locations/LocationsFixture.h"
#include "scene/IUpgradableModule.h"
#include "scene/LocationView.h"
#include "scene/ModuleLevelView.h"
#include "scene/ModuleParamsContainer.h"
#include "scene/ParamsContainer.h"
#include "scene/ScaleTween.h"

namespace bw {
namespace {

// An empty marker. Added to the object of an owned module, it turns the intent of a tap from
// "module" into "upgrade"; on a module not owned yet the tap still means "build".
class Upgradable final : public engine::Component, public IUpgradableModule {};

// A town scene built in code: a location view over module views whose children show their levels.
class ModuleViewTest : public test::LocationsFixture {
protected:
    // The body runs after the member initialisers below, so the town and the root exist already.
    // The location view is added here but gets its dependencies only in Start, when the root is
    // injected.
    ModuleViewTest() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*town);
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*modules);
        // Id() points to a const id while the builder takes a plain reference, hence the cast;
        // nothing here writes through it.
        builder.RegisterInstance(const_cast<LocationId&>(*town->Id()));
        sceneScope = builder.Build("scene");
        view = &root.AddComponent<LocationView>();
    }

    // A null parent means the location's root. The floor is given as x, z, width and depth, so {0,
    // 0, 4, 2} covers x from 0 to 4 and z from 0 to 2.
    ModuleView& AddView(const char* name, const char* module, engine::SceneObject* parent = nullptr,
                        ModuleView::FloorRect floor = {0, 0, 4, 2}) {
        engine::SceneObject& object = world.CreateObject(name, parent ? parent : &root);
        // Made whole before it wakes, as a scene's objects are.
        object.SetActive(false);
        // Start wakes the objects in this order. A parent has to exist before it can be passed in,
        // so parents wake before their children.
        made.push_back(&object);
        auto& moduleView = object.AddComponent<ModuleView>();
        moduleView.id = Module(module);
        moduleView.rect = floor;
        return moduleView;
    }
    engine::SceneObject& Child(ModuleView& moduleView, const char* name) {
        return world.CreateObject(name, &moduleView.Object());
    }
    // Waking comes before the injection because a view that is still inactive is left out of the
    // registration. The closing frame gives the scene its first update before a test looks at it.
    void Start() {
        for (engine::SceneObject* object : made) object->SetActive(true);
        sceneScope->InjectObject(root);
        frames.Frame();
    }

    // Declared before the scope that refers to it, so the scope is destroyed first and never
    // outlives the location.
    std::unique_ptr<LocationController> town = MakeLocation();
    std::unique_ptr<engine::Container> sceneScope;
    engine::SceneObject& root = world.CreateObject("Location");
    LocationView* view = nullptr;
    std::vector<engine::SceneObject*> made;
};

// The views are made as Room, Bed, Room but listed as Room, Room, Bed: grouped by kind, and within
// a kind in hierarchy order. The place within the kind is the index that descriptors and names
// use.
TEST_F(ModuleViewTest, ViewsAreRegisteredByKindInHierarchyOrderUnderTheirParentViewsAndFound) {
    ModuleView& firstRoom = AddView("A", "Room");
    ModuleView& bed = AddView("B", "Bed", &firstRoom.Object());
    bed.Object().AddComponent<ParamsContainer>().params = {Param("Comfort")};
    ModuleView& secondRoom = AddView("C", "Room");
    ModuleView& hidden = AddView("D", "Kitchen");
    // Start wakes only what is in this list, so dropping the last entry keeps the kitchen view
    // asleep.
    made.pop_back();  // it stays inactive
    Start();

    ASSERT_TRUE(view->IsRegistered());
    EXPECT_TRUE(town->IsRegistrationFinished());
    EXPECT_EQ(view->ModuleViews(), (std::vector<ModuleView*>{&firstRoom, &secondRoom, &bed}));
    // Registration renames the objects after their modules: "A" becomes "Room" for index 0, and
    // "C" becomes "Room_1" for index 1.
    EXPECT_EQ(firstRoom.Object().Name(), "Room");
    EXPECT_EQ(secondRoom.Object().Name(), "Room_1");
    EXPECT_EQ(bed.Parent(), &firstRoom);
    EXPECT_EQ(firstRoom.Submodules(), std::vector<ModuleView*>{&bed});
    EXPECT_EQ(bed.Module()->Parent(), firstRoom.Module()) << "the bed's module hangs under its room's";
    IParam* comfort = nullptr;
    EXPECT_TRUE(bed.Module()->TryGetParam(Param("Comfort"), comfort)) << "the params its components list";
    EXPECT_EQ(hidden.Module(), nullptr) << "an inactive view is not registered";

    struct Case {
        ModuleDescriptor descriptor;
        ModuleView* expected;
    };
    // Two rooms give the valid indices 0 and 1, so 2 and -1 fall just outside on either side. The
    // kitchen has a view, but an unregistered one, and the last case has no kind at all.
    for (const Case& c : {Case{{Module("Room"), 1}, &secondRoom}, Case{{Module("Room"), 0}, &firstRoom},
                          Case{{Module("Room"), 2}, nullptr}, Case{{Module("Room"), -1}, nullptr},
                          Case{{Module("Kitchen"), 0}, nullptr}, Case{{nullptr, 0}, nullptr}}) {
        // Starts at a real view, so a failed lookup passes only if it also resets the result to
        // null.
        ModuleView* found = &bed;
        EXPECT_EQ(view->TryGet(c.descriptor, found), c.expected != nullptr) << c.descriptor.ToString();
        EXPECT_EQ(found, c.expected) << c.descriptor.ToString();
    }
}

// The lone view lies outside the root and Start is not called, so no container ever reaches it.
// The frame makes it log a warning instead of registering.
TEST_F(ModuleViewTest, WithoutALocationNothingIsRegistered) {
    auto& lone = world.CreateObject("Lone").AddComponent<LocationView>();
    ModuleView& room = AddView("A", "Room", &lone.Object());
    frames.Frame();
    EXPECT_FALSE(lone.IsRegistered());
    EXPECT_EQ(room.Module(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Location is not injected"));
}

TEST_F(ModuleViewTest, ChildrenShowTheLevelAndChangeWithTheUpgradeAndTheHighlight) {
    ModuleView& bed = AddView("Bed", "Bed");
    // A child without a rule of its own shows from level 1 on, like the module's built look.
    engine::SceneObject& plain = Child(bed, "Plain");
    engine::SceneObject& firstOnly = Child(bed, "FirstOnly");
    auto& firstRule = firstOnly.AddComponent<ModuleLevelView>();
    firstRule.show = ModuleLevelView::Relation::Equals;
    firstRule.level = 1;
    engine::SceneObject& fromSecond = Child(bed, "FromSecond");
    // The relation is left at its default, which shows the child from the given level upwards:
    // hidden at 0 and 1, shown at 2.
    fromSecond.AddComponent<ModuleLevelView>().level = 2;
    engine::SceneObject& unbuilt = Child(bed, "Unbuilt");
    auto& unbuiltRule = unbuilt.AddComponent<ModuleLevelView>();
    unbuiltRule.show = ModuleLevelView::Relation::Less;
    unbuiltRule.level = 1;
    Start();

    // Reads the children's own flags in the order plain, first only, from second, unbuilt; the
    // expected rows below use the same order.
    const auto look = [&] {
        return std::vector<bool>{plain.ActiveSelf(), firstOnly.ActiveSelf(), fromSecond.ActiveSelf(),
                                 unbuilt.ActiveSelf()};
    };
    EXPECT_EQ(bed.Module()->LevelValue(), 0);
    EXPECT_EQ(look(), (std::vector<bool>{false, false, false, true})) << "level 0";
    // A highlight shows the larger of the module's level and 1. At level 0 that previews level 1,
    // so the unbuilt child goes and the first level's children come; at level 2 it changes
    // nothing.
    bed.SetHighlighted(true);
    EXPECT_EQ(look(), (std::vector<bool>{true, true, false, false})) << "highlighted: the first level's look";
    bed.SetHighlighted(false);
    bed.Module()->Upgrade();
    EXPECT_EQ(look(), (std::vector<bool>{true, true, false, false})) << "level 1";
    bed.Module()->Upgrade();
    EXPECT_EQ(look(), (std::vector<bool>{true, false, true, false})) << "level 2";
    bed.SetHighlighted(true);
    EXPECT_EQ(look(), (std::vector<bool>{true, false, true, false})) << "highlighted above 1: its own level";
}

// A vacant module has every material slot replaced, while an owned one keeps its materials and
// gets one more at the end.
TEST_F(ModuleViewTest, HighlightAddsTheOwnedMaterialOrPaintsAVacantModuleAndNeverStacks) {
    auto style = std::make_shared<StyleInfo>();
    style->highlightOwned.material = std::make_shared<engine::Material>();
    style->highlightVacant.material = std::make_shared<engine::Material>();
    engine::MaterialRef own = std::make_shared<engine::Material>();
    ModuleView& bed = AddView("Bed", "Bed");
    bed.styleInfo = style;
    engine::SceneObject& body = Child(bed, "Body");
    auto& renderer = body.AddComponent<engine::MeshRenderer>();
    // Two slots, so that painting only the first one would be noticed.
    renderer.SetSharedMaterials({own, own});
    Start();

    // Compares by address, so a copy of a material in a slot would fail the test.
    const auto materials = [&renderer] {
        std::vector<engine::Material*> result;
        for (const auto& material : renderer.SharedMaterials()) result.push_back(material.Get());
        return result;
    };
    bed.SetHighlighted(true);
    engine::Material* vacant = style->highlightVacant.material.Get();
    EXPECT_EQ(materials(), (std::vector<engine::Material*>{vacant, vacant})) << "not owned";
    // The upgrade comes while the vacant paint is still on. The next highlight must therefore
    // bring back the module's own two materials before it adds the owned one; building on the
    // current slots would keep the paint.
    bed.Module()->Upgrade();
    bed.SetHighlighted(true);
    // A second call without switching off in between must leave three materials, not four.
    bed.SetHighlighted(true);
    EXPECT_EQ(materials(),
              (std::vector<engine::Material*>{own.Get(), own.Get(), style->highlightOwned.material.Get()}))
        << "owned, highlighted twice";
    bed.SetHighlighted(false);
    EXPECT_EQ(materials(), (std::vector<engine::Material*>{own.Get(), own.Get()}));
}

TEST_F(ModuleViewTest, LocalBoundsAreTheFloorOneUnitHigh) {
    ModuleView& room = AddView("Room", "Room", nullptr, {0, 0, 4, 2});
    const engine::Bounds bounds = room.LocalBounds();
    // The centre is the corner plus half the size: x = 0 + 4 / 2 = 2 and z = 0 + 2 / 2 = 1. The
    // height runs from 0 to 1, which puts y at 0.5.
    EXPECT_EQ(bounds.center, glm::vec3(2, 0.5f, 1));
    EXPECT_EQ(bounds.Size(), glm::vec3(4, 1, 2));
}

TEST_F(ModuleViewTest, ATapRaisesTheIntentOfTheTappedModule) {
    engine::ScriptedInputSource source;
    engine::Input input(source);
    engine::WorldCamera camera;
    camera.SetViewport({400, 400});
    camera.SetZoom(10);
    engine::WorldTaps taps(input, camera);
    // Provided before Start, so the service is there when the views wake. Declared after the taps,
    // so it is destroyed before them.
    const engine::Subscription provided = world.Services().Provide(taps);

    // A room of 20 by 20 around the centre, a bed of 4 by 4 inside it.
    ModuleView& room = AddView("Room", "Room", nullptr, {-10, -10, 20, 20});
    ModuleView& bed = AddView("Bed", "Bed", &room.Object(), {-2, -2, 4, 4});
    Start();
    std::vector<std::string> intents;
    view->OnBuildIntent().AddListener(
        Listener<ModuleView&>([&](ModuleView& v) { intents.push_back("build " + v.Object().Name()); }));
    view->OnModuleIntent().AddListener(
        Listener<ModuleView&>([&](ModuleView& v) { intents.push_back("module " + v.Object().Name()); }));
    view->OnUpgradeIntent().AddListener(Listener<ModuleView&, const ModuleId*, int32_t>(
        [&](ModuleView& v, const ModuleId*, int32_t) { intents.push_back("upgrade " + v.Object().Name()); }));
    // Two input updates follow each scripted tap, so that it has been dealt with before the test
    // changes a module for the next one.
    const auto tap = [&](glm::vec2 at) {
        source.Tap(at);
        input.Update();
        input.Update();
    };

    // The viewport is 400 by 400, so (200, 200) is its middle, over both floors. The seven taps
    // give six intents: the room alone while it is unbuilt, the bed twice while not owned, the
    // bed's upgrade, then at 80 pixels to the right the room without and with the marker, and at
    // 150 pixels nothing.
    tap({200, 200});
    room.Module()->Upgrade();
    tap({200, 200});
    bed.Object().AddComponent<Upgradable>();
    tap({200, 200});
    bed.Module()->Upgrade();
    tap({200, 200});
    tap({200 + 80, 200});
    room.Object().AddComponent<Upgradable>();
    tap({200 + 80, 200});
    tap({200 + 150, 200});
    EXPECT_EQ(intents, (std::vector<std::string>{"build Room", "build Bed", "build Bed", "upgrade Bed",
                                                 "module Room", "upgrade Room"}))
        << "a bed in a room not built is hidden; the bed inside the room takes taps on it; a tap outside "
           "every floor reaches none";
    // Both floors lie under this point, and the nested bed wins over the room around it.
    ASSERT_EQ(taps.TargetAt({200, 200}), &bed);
}

TEST_F(ModuleViewTest, TheNearestWalkGoesDownThenUpAndSkipsKindsSeenNearer) {
    // Room > (Kitchen > (Bed, Lamp), Bed, Bed), and a Lamp beside the room.
    ModuleView& room = AddView("Room", "Room");
    ModuleView& kitchen = AddView("Kitchen", "Kitchen", &room.Object());
    ModuleView& kitchenBed = AddView("KitchenBed", "Bed", &kitchen.Object());
    ModuleView& lamp = AddView("Lamp", "Lamp", &kitchen.Object());
    ModuleView& bed = AddView("Bed", "Bed", &room.Object());
    // This bed and the outer lamp get no variable because no expected walk contains them.
    AddView("OtherBed", "Bed", &room.Object());
    AddView("OuterLamp", "Lamp");
    Start();
    // The kitchen comes before any bed in the hierarchy here, so its module exists when the beds
    // register. The next test turns that order round.
    ASSERT_EQ(kitchenBed.Module()->Parent(), kitchen.Module());

    struct Case {
        ModuleView* anchor;
        std::vector<LocationView::Found> expected;
    };
    // A kind yielded nearer hides its farther views and all below them: the other beds, the outer lamp.
    for (const Case& c : {Case{&kitchenBed, {{&kitchenBed, 0}, {&kitchen, 1}, {&lamp, 2}, {&room, 3}}},
                          Case{&kitchen, {{&kitchen, 0}, {&kitchenBed, 1}, {&lamp, 1}, {&room, 2}}},
                          Case{&bed, {{&bed, 0}, {&room, 1}, {&kitchen, 2}, {&lamp, 3}}}}) {
        std::vector<LocationView::Found> walked;
        auto walk = view->EnumerateNearestSkippingFarRepeatedIds(*c.anchor);
        LocationView::Found found;
        while (walk.Next(found)) walked.push_back(found);
        EXPECT_EQ(walked, c.expected) << c.anchor->Object().Name();
    }
}

// The first bed stands before the kitchen and the beds register together, so the kitchen's bed
// registers while its parent view still has no module. It falls back to the root, whereas the
// lamp, registered after the kitchen, finds its parent.
TEST_F(ModuleViewTest, AViewWhoseParentViewsKindRegistersLaterHangsUnderTheRoot) {
    ModuleView& room = AddView("Room", "Room");
    ModuleView& bed = AddView("Bed", "Bed", &room.Object());
    ModuleView& kitchen = AddView("Kitchen", "Kitchen", &room.Object());
    ModuleView& lamp = AddView("Lamp", "Lamp", &kitchen.Object());
    ModuleView& kitchenBed = AddView("KitchenBed", "Bed", &kitchen.Object());
    Start();
    EXPECT_EQ(bed.Module()->Parent(), room.Module());
    EXPECT_EQ(lamp.Module()->Parent(), kitchen.Module());
    EXPECT_TRUE(kitchenBed.Module()->Parent()->IsRoot()) << "the beds register before the kitchen";
    EXPECT_EQ(kitchenBed.Parent(), &kitchen) << "the views stay linked";
}

TEST_F(ModuleViewTest, ShowEffectPopsTheLevelsChildAndHideLevelViewShrinksIt) {
    ModuleView& bed = AddView("Bed", "Bed");
    engine::SceneObject& first = Child(bed, "First");
    first.AddComponent<ModuleLevelView>().level = 1;
    engine::SceneObject& second = Child(bed, "Second");
    second.AddComponent<ModuleLevelView>().level = 2;
    // Set before the tween is added, because the tween takes the scale it finds as the one to pop
    // back to.
    second.GetTransform().SetLocalScale(glm::vec3(2));
    second.AddComponent<ScaleTween>();
    Start();

    int ended = 0;
    // With nothing to pop, the callback is dropped rather than called at once.
    bed.ShowEffect(3, [&ended] { ++ended; });
    bed.ShowEffect(0, [&ended] { ++ended; });
    EXPECT_EQ(ended, 0) << "no level 0 and no third child";
    // Hiding shrinks the child to nothing but does not switch it off.
    bed.HideLevelView(2);
    EXPECT_EQ(second.GetTransform().LocalScale(), glm::vec3(0));
    // The module itself is never upgraded in this test. Both children show because the effect
    // applies the level it is given, 2, to their rules.
    bed.ShowEffect(2, [&ended] { ++ended; });
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf()) << "the level rules see the new level";
    EXPECT_EQ(ended, 1) << "without a tween player the pop ends at once";
    EXPECT_EQ(second.GetTransform().LocalScale(), glm::vec3(2)) << "back to its own scale";

    int later = 0;
    // Had the first callback stayed subscribed to the same tween, this second pop would raise the
    // first counter to 2.
    bed.ShowEffect(2, [&later] { ++later; });
    EXPECT_EQ(ended, 1) << "an effect's callback is called once, not again at a later effect's end";
    EXPECT_EQ(later, 1);
}

TEST_F(ModuleViewTest, ModuleParamsAreTheAfterEffectParamsOnceLessExcludedAndLocationWideOnes) {
    ModuleView& room = AddView("Room", "Room");
    auto& roomParams = room.Object().AddComponent<ModuleParamsContainer>();
    ModuleView& bed = AddView("Bed", "Bed");
    auto& bedParams = bed.Object().AddComponent<ModuleParamsContainer>();
    auto& excluding = AddView("Bed2", "Bed").Object().AddComponent<ModuleParamsContainer>();
    excluding.excludeParams = {Param("Comfort")};
    // There is no module view on this object, so there is no module to list params for, and the
    // list stays empty.
    auto& viewless = world.CreateObject("Viewless", &root).AddComponent<ModuleParamsContainer>();
    Start();

    EXPECT_EQ(bedParams.ParamIds(), std::vector<const ParamId*>{Param("Comfort")}) << "listed by two grades";
    EXPECT_EQ(roomParams.ParamIds(), std::vector<const ParamId*>{Param("BedsCapacity")});
    EXPECT_TRUE(excluding.ParamIds().empty());
    EXPECT_TRUE(viewless.ParamIds().empty());
    // The container feeds the registration as well: the module got the param without the test
    // giving it one by hand.
    IParam* comfort = nullptr;
    EXPECT_TRUE(bed.Module()->TryGetParam(Param("Comfort"), comfort)) << "the registration gave it the param";
}

}  // namespace
}  // namespace bw
