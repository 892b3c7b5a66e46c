#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "TestPaths.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationLayout.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "data/profiles/IntentsInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/di/LifetimeScope.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/ScopedCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshQuery.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldCamera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldTaps.h"
#include "foundation/SingletonUtility.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationLayoutLoader.h"
#include "logic/locations/LocationScenes.h"
#include "logic/modules/LocationModules.h"
#include "logic/startup/LocationScope.h"
#include "logic/units/BattlesController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/BonusView.h"
#include "scene/CameraController.h"
#include "scene/CameraMoveArea.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/ResearchesButton.h"
#include "scene/StyleView.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/Moveable.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/modules/ModuleAnimatorController.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/Fightable.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsView.h"
#include "scene/units/VisitingView.h"
#include "support/LoopFixture.h"
#include "support/ShownLocation.h"
#include "ui/GameTypes.h"
#include "ui/minigame/HypnotherapyModal.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/InputController.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/modals/UIScope.h"

namespace bw {
namespace {

// The scenes that the game ships show the modules of their locations' layouts: the same kinds and
// indices under the same parents with the same params, and the same params on the root.
class ShippedScenesTest : public testing::Test {
protected:
    ShippedScenesTest() {
        GameTypes::Register(engine::TypeRegistry::Shared());
        params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
        modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
        locations = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
        timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
        provided.push_back(world.Services().Provide(assets));
    }

    // "Kind_i under Parent_j with params a b c" for every module of the tree, and the root's params.
    static std::set<std::string> Shape(LocationModules& tree) {
        std::set<std::string> shape;
        std::string root = "root:";
        for (const auto& [id, param] : tree.RootModule().Params()) root += " " + id->Name();
        shape.insert(root);
        for (ModuleController* module : tree.Modules()) {
            if (!module) continue;
            std::string line =
                module->Descriptor().ToString() + " under " +
                (module->Parent()->IsRoot() ? "root" : module->Parent()->Descriptor().ToString()) + ":";
            for (const auto& [id, param] : module->Params()) line += " " + id->Name();
            shape.insert(line);
        }
        return shape;
    }

    // The pictures that the renderers below `object` name and the art folder lacks (a missing one only
    // shows as a gap once drawn).
    static std::string MissingArt(const engine::SceneObject& object) {
        std::string missing;
        const auto lacks = [&](const std::string& sprite) {
            if (!std::filesystem::exists(std::filesystem::path(BW_CONTENT_DIR) / "sprites" /
                                         (sprite + ".svg")))
                missing += " " + object.Name() + ":" + sprite;
        };
        for (auto* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
            lacks(sprite->SpriteName());
        for (auto* mesh : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            for (const auto& material : mesh->SharedMaterials())
                if (material && !material->texture.empty()) lacks(material->texture);
        }
        return missing;
    }

    template <class T>
    static T* Find(const engine::Scene& scene) {
        for (engine::SceneObject* root : scene.Roots()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    // The guests' vehicle drives in through its animator and lets its passengers out on walkable floor;
    // the camera and the area the player pans it over hold the whole clinic.
    static void ExpectStreetAndCamera(const engine::Scene& scene) {
        const auto* vehicle = Find<UnitsDeliveryView>(scene);
        ASSERT_NE(vehicle, nullptr);
        ASSERT_NE(vehicle->group, nullptr);
        EXPECT_EQ(vehicle->group->Name(), "Guests");
        ASSERT_NE(vehicle->animator.Get(), nullptr);
        EXPECT_TRUE(vehicle->animator->HasParameter(UnitsDeliveryViewBase::IsRequestedHash()));
        ASSERT_NE(vehicle->spawnPlace.Get(), nullptr);
        const glm::vec3 door = vehicle->spawnPlace->GetTransform().Position();
        EXPECT_TRUE(engine::SceneNavigation::Of(vehicle->Object()).Query().SamplePosition(door, 0.2f))
            << "the door opens onto the pavement";
        // The visitors' bus and the hearse stop at the same gate; the hearse's people and things are there.
        const auto* bus = Find<VisitingView>(scene);
        const auto* hearse = Find<FatalUnitsRemovalView>(scene);
        ASSERT_NE(bus, nullptr);
        ASSERT_NE(hearse, nullptr);
        EXPECT_GT(bus->visitorsCount, 0);
        for (const UnitsDeliveryViewBase* other : {static_cast<const UnitsDeliveryViewBase*>(bus),
                                                   static_cast<const UnitsDeliveryViewBase*>(hearse)}) {
            ASSERT_NE(other->animator.Get(), nullptr);
            ASSERT_NE(other->spawnPlace.Get(), nullptr);
            EXPECT_LT(glm::distance(other->spawnPlace->GetTransform().Position(), door), 1e-3f);
        }
        auto* assets = vehicle->GetWorld().Services().Find<engine::AssetDatabase>();
        ASSERT_NE(assets, nullptr);
        for (const std::string& path :
             {hearse->carrierTemplate, hearse->coffinTemplate, hearse->holderTemplate})
            EXPECT_NE(assets->LoadTemplate(path), nullptr) << path;
        EXPECT_NE(hearse->deathAnimation.Get(), nullptr);
        const auto* camera = Find<CameraController>(scene);
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->Size(), camera->SizeRange().Max()) << "all of it in view at the start";
        const auto* area = Find<CameraMoveArea>(scene);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->camera.Get(), camera);
        EXPECT_TRUE(std::abs(door.x - area->bounds.position.x) <= area->bounds.size.x / 2 &&
                    std::abs(door.z - area->bounds.position.y) <= area->bounds.size.y / 2)
            << "the street is in the area";
    }

    // Where the patients idle, the clothes trolley waiting at the washer to be pushed, the pulsing
    // highlights, and the first clinic's managers' sign or the sanatorium's research board.
    static void ExpectSmallViews(const engine::Scene& scene, const std::string& name) {
        size_t idle = 0;
        const Moveable* trolley = nullptr;
        for (engine::SceneObject* root : scene.Roots()) {
            for (const InteractablePlace* place : root->GetComponentsInChildren<InteractablePlace>(true))
                idle += place->Object().Name().rfind("Idle", 0) == 0 ? 1 : 0;
            for (const InteractableCart* cart : root->GetComponentsInChildren<InteractableCart>(true))
                trolley = trolley ? trolley : cart->Object().GetComponent<Moveable>();
        }
        EXPECT_GE(idle, 3u) << "the ward's window and tour, the visiting room's seat";
        ASSERT_NE(trolley, nullptr);
        EXPECT_EQ(trolley->Object().Name(), "ClothCart");
        EXPECT_FALSE(trolley->IsDelivered()) << "it waits for the cleaner";
        EXPECT_NE(Find<StyleView>(scene), nullptr);
        // Both hide their objects until their bonus or module comes.
        auto any = [&scene]<class T>(const T*) {
            for (engine::SceneObject* root : scene.Roots()) {
                if (!root->GetComponentsInChildren<T>(true).empty()) return true;
            }
            return false;
        };
        EXPECT_EQ(any(static_cast<const BonusView*>(nullptr)), name == "TownClinic");
        EXPECT_EQ(any(static_cast<const ResearchesButton*>(nullptr)), name == "HillsideSanatorium");
    }

    // However many builders fill a module's construction slots, the build never stops or runs backwards.
    void ExpectBuildersRateAboveNone(const engine::Scene& scene) const {
        for (engine::SceneObject* root : scene.Roots()) {
            for (const ConstructableModule* constructable :
                 root->GetComponentsInChildren<ConstructableModule>(true))
                EXPECT_LT(modules->AdditionalConstructorRate() *
                              static_cast<float>(constructable->activities.size()),
                          1.0f)
                    << constructable->Object().Name();
        }
    }

    // What the controller and data scopes give a scene's screens: the shipped catalogue and the back key.
    std::function<void(engine::ContainerBuilder&)> UiServices() {
        if (!modalsInfo) modalsInfo = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
        return [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(modalsInfo);
            builder
                .RegisterEntryPoint<InputController>(
                    [this](engine::Container&) { return std::make_shared<InputController>(keys); })
                .AsSelf();
        };
    }

    std::string Errors() const {
        std::string text;
        // The clock's server is out of reach here, and no screen shows the canvases, which says nothing about
        // the scenes.
        for (const engine::LogEntry& entry : log->Entries()) {
            if (entry.level >= engine::LogLevel::Warning &&
                entry.message.find("TimeController") == std::string::npos &&
                entry.message.find("No UI root") == std::string::npos)
                text += "\n" + entry.message;
        }
        return text;
    }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    std::shared_ptr<ParamsInfo> params;
    std::shared_ptr<ModulesInfo> modules;
    std::shared_ptr<LocationsInfo> locations;
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    std::vector<engine::Subscription> provided;
    std::shared_ptr<ModalsInfo> modalsInfo;
    engine::ScriptedInputSource keySource;
    engine::Input keys{keySource};
};

TEST_F(ShippedScenesTest, EveryLocationsSceneRegistersTheModulesOfItsLayout) {
    for (const char* name : {"TownClinic", "HillsideSanatorium"}) {
        auto layout = assets.Load<LocationLayout>(std::string("Game/Data/Locations/") + name + "Layout");
        ASSERT_NE(layout, nullptr) << name;
        LocationSlot layoutSlot;
        LocationModules fromLayout(layout->Location(), layoutSlot, *modules, *params, nullptr, nullptr);
        std::shared_ptr<LocationInfo> record;
        ASSERT_TRUE(locations->TryGet(layout->Location(), record));
        // The layout's tree gets the root's params as the location controller gives them.
        test::ShownLocation shown(world, record, {*locations, *params, *modules}, time,
                                  frames.loop.Application(), std::string(name) + "Scope", UiServices());
        LocationController& location = shown.Location();
        for (const auto& [id, param] : location.RootModule().Params())
            fromLayout.RootModule().TryAddParam(id, param->Value());
        LocationLayoutLoader::Load(*layout, fromLayout);

        engine::Scene* scene = nullptr;
        {
            auto parent = engine::LifetimeScope::EnqueueParent(shown.Scope());
            scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*layout->Location()));
        }
        ASSERT_NE(scene, nullptr) << name << Errors();
        EXPECT_EQ(scene->Name(), name);
        frames.Frame();
        EXPECT_TRUE(location.IsRegistrationFinished()) << name;
        EXPECT_EQ(Shape(location.ModuleTree()), Shape(fromLayout)) << name;
        {
            SCOPED_TRACE(name);
            ExpectStreetAndCamera(*scene);
            ExpectSmallViews(*scene, name);
            ExpectBuildersRateAboveNone(*scene);
        }
        EXPECT_EQ(Errors(), "") << name;
        for (engine::SceneObject* root : scene->Roots()) EXPECT_EQ(MissingArt(*root), "") << name;
        world.UnloadScene(*scene);
        frames.Frame();
    }
}

// The first clinic as the player touches it: a tap on a built module's floor raises its module intent (its
// upgrade intent for a ward), a tap on the next ward to buy its build intent.
TEST_F(ShippedScenesTest, ATapOnAModuleOfTheFirstClinicRaisesItsIntent) {
    engine::ScriptedInputSource source;
    engine::Input input(source);
    engine::WorldCamera camera;
    camera.SetViewport({1280, 720});
    camera.SetZoom(30);
    engine::WorldTaps taps(input, camera);
    provided.push_back(world.Services().Provide(taps));

    const LocationId* town = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", town));
    std::shared_ptr<LocationInfo> record;
    ASSERT_TRUE(locations->TryGet(town, record));
    test::ShownLocation shown(world, record, {*locations, *params, *modules}, time, frames.loop.Application(),
                              "TownClinicScope", UiServices());
    engine::Scene* scene = nullptr;
    {
        auto parent = engine::LifetimeScope::EnqueueParent(shown.Scope());
        scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*town));
    }
    ASSERT_NE(scene, nullptr) << Errors();
    frames.Frame();
    engine::SceneObject* locationObject = scene->Find("Location");
    auto* view = locationObject ? locationObject->GetComponent<LocationView>() : nullptr;
    ASSERT_NE(view, nullptr);
    std::vector<std::string> intents;
    view->OnBuildIntent().AddListener(
        Listener<ModuleView&>([&](ModuleView& v) { intents.push_back("build " + v.Object().Name()); }));
    view->OnModuleIntent().AddListener(
        Listener<ModuleView&>([&](ModuleView& v) { intents.push_back("module " + v.Object().Name()); }));
    // The screen point over the middle of a module's floor.
    const auto middleOf = [&](const char* kind, int index) {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(kind, id));
        ModuleView* module = nullptr;
        EXPECT_TRUE(view->TryGet(ModuleDescriptor(id, index), module)) << kind;
        const glm::vec3 at = module ? glm::vec3(module->Object().GetTransform().LocalToWorld() *
                                                glm::vec4(module->LocalBounds().center, 1))
                                    : glm::vec3();
        return camera.WorldToScreen({at.x, at.z + at.y});
    };
    view->OnUpgradeIntent().AddListener(Listener<ModuleView&, const ModuleId*, int32_t>(
        [&](ModuleView& v, const ModuleId*, int32_t) { intents.push_back("upgrade " + v.Object().Name()); }));
    // The wards are bought in order: the third waits for the second and takes no tap.
    for (const auto& [kind, index] : {std::pair{"Registration", 0}, {"Room", 0}, {"Room", 1}, {"Room", 2}}) {
        source.Tap(middleOf(kind, index));
        input.Update();
        input.Update();
    }
    EXPECT_EQ(intents, (std::vector<std::string>{"module Registration", "upgrade Room", "build Room_1"}));
    // The scene's UI takes the upgrade and build intents to the room screens of the catalogue; the
    // registration has no screen of its own.
    EXPECT_EQ(Errors(), "");
    world.UnloadScene(*scene);
    frames.Frame();
}

// The first clinic's machines move while they are used: each one's use names the machine's own clip, which
// its animator plays on the machine's piece of furniture in place of the scene's placeholder, and the machine
// stands as it stood once the use is over.
TEST_F(ShippedScenesTest, TheFirstClinicsMachinesPlayTheirUsesClips) {
    const LocationId* town = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", town));
    std::shared_ptr<LocationInfo> record;
    ASSERT_TRUE(locations->TryGet(town, record));
    test::ShownLocation shown(world, record, {*locations, *params, *modules}, time, frames.loop.Application(),
                              "TownClinicScope", UiServices());
    engine::Scene* scene = nullptr;
    {
        auto parent = engine::LifetimeScope::EnqueueParent(shown.Scope());
        scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*town));
    }
    ASSERT_NE(scene, nullptr) << Errors();
    frames.Frame();
    for (const char* path : {"Location/Kitchen/KitchenBurner", "Location/Kitchen/KitchenFryer",
                             "Location/Laundry/LaundryWasher"}) {
        SCOPED_TRACE(path);
        engine::SceneObject* machine = scene->Find(path);
        ASSERT_NE(machine, nullptr);
        // Bought with its room, so that its furniture stands.
        auto* view = machine->GetComponent<ModuleView>();
        ASSERT_TRUE(view && view->Module() && view->Parent() && view->Parent()->Module());
        for (ModuleController* module : {view->Parent()->Module(), view->Module()}) {
            if (module->IsOwned()) continue;
            module->Upgrade();
            module->FinishUpgrade();
        }
        frames.Frame();
        ASSERT_TRUE(view->Module()->IsOwned());
        auto* usable = machine->GetComponent<UsableModule>();
        ASSERT_TRUE(usable && !usable->activities.empty());
        const auto clip = usable->activities.front().interactableAnimation.Shared();
        ASSERT_NE(clip, nullptr) << "the use names the machine's clip";
        auto* animated = machine->GetComponentInChildren<ModuleAnimatorController>(true);
        ASSERT_TRUE(animated && animated->GetAnimator());
        engine::Transform& piece = animated->Object().GetTransform();
        const glm::vec3 place = piece.LocalPosition();
        const auto pose = [&piece] {
            return std::tuple(piece.LocalPosition(), piece.LocalRotation(), piece.LocalScale());
        };
        const auto still = pose();

        // Animators advance with the drawn world, which this scene has not: stepped by hand.
        engine::Animator& animator = *animated->GetAnimator();
        const auto frame = [&] {
            frames.Frame();
            animator.Step(1.0 / 60);
        };
        animated->ForceActionAnimation(clip);
        bool moved = false;
        for (int i = 0; i < 60 && !moved; ++i) {
            frame();
            moved = pose() != still;
        }
        EXPECT_TRUE(moved) << "the piece moves with the clip";
        EXPECT_FLOAT_EQ(piece.LocalPosition().x, place.x) << "in its place";
        EXPECT_FLOAT_EQ(piece.LocalPosition().z, place.z);

        animator.SetBool(AnimatorControllerBase::ActionHash(), false);
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_TRUE(pose() == still) << "and stands still again";
    }
    EXPECT_EQ(Errors(), "");
    world.UnloadScene(*scene);
    frames.Frame();
}

// Every unit id's templates make a body the units view can drive and the player can pick out: an agent on
// the mesh, a collider, an animator with its state machine, the unit's view, and the picture of its group
// on a renderer tagged "Main".
TEST_F(ShippedScenesTest, EveryUnitTemplateMakesADrivableBodyWithItsGroupsPicture) {
    auto units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    ASSERT_NE(units, nullptr);
    // Inactive, so that the agents, which belong on a location's mesh, do not look for one.
    engine::SceneObject& bodies = world.CreateObject("Bodies");
    bodies.SetActive(false);
    std::set<std::string> pictures;
    size_t templates = 0;
    for (const UnitsGroupInfo& group : units->GroupInfos()) {
        for (const UnitsGroupInfo::IdInfo& id : group.Ids()) {
            ASSERT_FALSE(id.Templates().empty()) << id.Id()->Name();
            for (const std::string& path : id.Templates()) {
                ++templates;
                const auto source = assets.LoadTemplate(path);
                ASSERT_NE(source, nullptr) << path << Errors();
                engine::SceneObject* body = source->Instantiate(world, &bodies);
                ASSERT_NE(body, nullptr) << path << Errors();
                EXPECT_NE(body->GetComponent<engine::NavMeshAgent>(), nullptr) << path;
                EXPECT_NE(body->GetComponent<engine::Collider>(), nullptr) << path;
                EXPECT_NE(body->GetComponent<UnitView>(), nullptr) << path;
                const auto* animator = body->GetComponent<engine::Animator>();
                ASSERT_NE(animator, nullptr) << path;
                EXPECT_NE(animator->RuntimeController(), nullptr) << path;
                std::string picture;
                for (auto* sprite : body->GetComponentsInChildren<engine::SpriteRenderer>(true))
                    if (sprite->Object().Tag() == "Main") picture = sprite->SpriteName();
                EXPECT_NE(picture, "") << path;
                pictures.insert(picture);
                EXPECT_EQ(MissingArt(*body), "") << path;
            }
        }
    }
    // No two templates share a picture: each group, and each patient profile, looks its own.
    EXPECT_EQ(pictures.size(), templates);
    EXPECT_EQ(Errors(), "");
    world.Destroy(bodies);
    frames.Frame();
}

// The sanatorium's hypnotherapy room, once built, answers a tap with its own screen, the way to the
// mini-game, which the UI gives the room's view (the typed show names the upgrade screen it does not carry).
TEST_F(ShippedScenesTest, TheSanatoriumsHypnotherapyRoomOpensItsScreen) {
    const LocationId* sanatorium = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("HillsideSanatorium", sanatorium));
    std::shared_ptr<LocationInfo> record;
    ASSERT_TRUE(locations->TryGet(sanatorium, record));
    test::ShownLocation shown(world, record, {*locations, *params, *modules}, time, frames.loop.Application(),
                              "HillsideSanatoriumScope", UiServices());
    engine::Scene* scene = nullptr;
    {
        auto parent = engine::LifetimeScope::EnqueueParent(shown.Scope());
        scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*sanatorium));
    }
    ASSERT_NE(scene, nullptr) << Errors();
    frames.Frame();
    frames.Frame();
    const ModuleId* hypnotherapy = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Hypnotherapy", hypnotherapy));
    ModuleView* room = nullptr;
    ASSERT_TRUE(scene->Find("Location")
                    ->GetComponent<LocationView>()
                    ->TryGet(ModuleDescriptor(hypnotherapy, 0), room));
    room->Module()->Level().SetValue(1);
    frames.Frame();
    room->OnTap();
    frames.Frame();
    UIScope* ui = nullptr;
    for (engine::SceneObject* root : scene->Roots())
        if (!ui) ui = root->GetComponentInChildren<UIScope>();
    ASSERT_NE(ui, nullptr);
    const auto& stack = ui->GetContainer()->Resolve<ModalsController<CanvasModal>>().TypedStack();
    ASSERT_FALSE(stack.empty());
    EXPECT_NE(stack.back()->GetComponent<minigame::HypnotherapyModal>(), nullptr) << Errors();
    EXPECT_EQ(Errors(), "") << "the room's own screen is no upgrade screen";
    world.UnloadScene(*scene);
    frames.Frame();
}

// A riot in the first clinic: its patients in need rise against its guard, who joins and fights one of them
// as the guard's graph would; the patient's hit points (the table's, on the shipped body's fightable) run out
// by the patient's own damage, and the graphs hear of the defeat once.
TEST_F(ShippedScenesTest, ARiotInTheFirstClinicEndsInADefeat) {
    engine::GraphEventBus bus;
    provided.push_back(world.Services().Provide(bus));
    int defeats = 0;
    const engine::Subscription defeated = bus.Listen(
        "EventEnemyDefeated", nullptr, [&defeats](std::span<const engine::GraphValue>) { ++defeats; });
    const auto schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    const auto unitsInfo = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    const auto needsInfo = assets.Load<NecessitiesInfo>("Game/Data/Necessities/NecessitiesInfo");
    const auto intentsInfo = assets.Load<IntentsInfo>("Game/Data/Intents/IntentsInfo");
    ASSERT_TRUE(schedule && unitsInfo && needsInfo && intentsInfo);
    UnitsSlot unitsSlot;
    const auto rows = [&](engine::ContainerBuilder& builder, LocationController& location) {
        builder.RegisterInstance(*schedule);
        builder.RegisterInstance(*unitsInfo);
        builder.RegisterInstance(*needsInfo);
        builder.RegisterInstance(*intentsInfo);
        builder.RegisterInstance(unitsSlot);
        builder.RegisterInstance(timeInfo);
        builder.RegisterInstance(frames.loop);
        builder.RegisterInstance(time);
        const std::set<int> wanted = {
            LocationScope::GameMessagesRow,      LocationScope::ScheduleControllerRow,
            LocationScope::UnitsControllerRow,   LocationScope::IntentsControllerRow,
            LocationScope::BattlesControllerRow, LocationScope::NecessitiesControllerRow};
        for (const LocationScope::Row& row : LocationScope::Rows()) {
            if (wanted.contains(row.number)) row.install(builder, location);
        }
    };
    const LocationId* town = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", town));
    std::shared_ptr<LocationInfo> record;
    ASSERT_TRUE(locations->TryGet(town, record));
    test::ShownLocation shown(world, record, {*locations, *params, *modules}, time, frames.loop.Application(),
                              "TownClinicScope", UiServices(), rows);
    engine::Scene* scene = nullptr;
    {
        auto parent = engine::LifetimeScope::EnqueueParent(shown.Scope());
        scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*town));
    }
    ASSERT_NE(scene, nullptr) << Errors();
    frames.Frame();
    engine::Container& scope = *shown.Scope().GetContainer();
    auto& units = scope.Resolve<UnitsController>();
    auto& battles = scope.Resolve<BattlesController>();
    auto* unitsView = Find<UnitsView>(*scene);
    const auto* gate = Find<UnitsDeliveryView>(*scene);
    ASSERT_TRUE(unitsView && gate && gate->spawnPlace.Get());
    const glm::vec3 door = gate->spawnPlace->GetTransform().Position();
    // A body of the kind at the door, on the clinic's floor.
    const auto body = [&](const char* kind, glm::vec3 offset) -> UnitView* {
        const UnitId* id = nullptr;
        EXPECT_TRUE(UnitIds::TryGet(kind, id)) << kind;
        UnitController* unit = id ? units.Add(id, true) : nullptr;
        UnitView* view = nullptr;
        if (!unit || !unitsView->TryGet(*unit, view)) return nullptr;
        frames.Frame();
        return view->TrySpawn(door + offset) ? view : nullptr;
    };
    UnitView* guard = body("Guard", {0, 0, 0});
    UnitView* patient = body("Guest", {1, 0, 0});
    ASSERT_TRUE(guard && patient) << Errors();
    auto* fightable = patient->Object().GetComponent<Fightable>();
    ASSERT_NE(fightable, nullptr) << "the patient's body is fightable";
    frames.Frame();
    {
        const ParamId* id = nullptr;
        IParam* hp = nullptr;
        ASSERT_TRUE(ParamIds::TryGet("HitPoints", id) && patient->Unit()->TryGetParam(id, hp));
        EXPECT_GT(hp->Value(), 0) << "the table's hit points";
    }
    EXPECT_TRUE(fightable->IsAlive());

    shown.Location().SetActive(true);
    const UnitsGroup* guests = nullptr;
    ASSERT_TRUE(UnitsGroups::TryGet("Guests", guests));
    for (UnitController* guest : units.Get(guests)) {
        for (const char* need : {"Hunger", "Hygiene", "Sickness"}) {
            const ParamId* id = nullptr;
            IParam* value = nullptr;
            if (ParamIds::TryGet(need, id) && guest->TryGetParam(id, value)) value->SetValue(10);
        }
    }
    for (int i = 0; i < 120 && battles.NecessityBattles().empty(); ++i) frames.Frame();
    ASSERT_FALSE(battles.NecessityBattles().empty()) << "no riot\n" << Errors();
    Fightable* enemy = nullptr;
    ASSERT_TRUE(guard->TryJoinBattle());
    ASSERT_TRUE(guard->TryFight(enemy));
    EXPECT_EQ(enemy, fightable);
    // 30 hit points at 3 a second while the guard is near: ten seconds and the walk to the patient.
    for (int i = 0; i < 60 * 40 && fightable->IsAlive(); ++i) frames.Frame();
    EXPECT_FALSE(fightable->IsAlive());
    frames.Frame();
    EXPECT_EQ(defeats, 1);
    world.UnloadScene(*scene);
    frames.Frame();
}

}  // namespace
}  // namespace bw
