#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/PatientCareTypes.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsFixture.h"
#include "data/units/UnitsSlot.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/nav/NavObjectTypes.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/world/WorldObjectTypes.h"
#include "logic/locations/LocationsFixture.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/modules/ModuleController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/UnitsController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/ParamsContainer.h"
#include "scene/SceneTypes.h"
#include "scene/modules/ModuleInteractionTypes.h"
#include "scene/modules/QueueView.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"

namespace bw::test {

// A small town scene on a navigation mesh, built in code. The floor is 20 x 10 with a wall across x = 10
// from z = 0 to z = 7, so that the way from the left half to the right goes round the wall's end:
//
//   Room (home of the patients)            Room_1
//     Bed     at ( 4, 2): one slot, served by the waiting line along z = 8 from x = 2 to x = 6
//     Bed_1   at (16, 2): two slots, behind the wall
//   Bed_2 at (6, 8) in Room_1, the second room of the town.
//
// A bed's use lasts 12 game seconds (its Comfort), ten steps of the town's clock, which the fixture ticks
// once per frame of 0.02 s. Patients' bodies are copies of Game/Units/Patient (agent speed 4).
class UnitBodiesFixture : public LocationsFixture {
public:
    static constexpr double Step = 0.02;

    UnitBodiesFixture();
    ~UnitBodiesFixture() override;

    // Wakes the scene, registers its modules, buys them and starts the units, of which the town gives
    // `initialPatients` patients and nobody else. A room is home to two patients.
    void Start(int initialPatients = 0);

    // What a fixture adds to the scene's scope.
    virtual void RegisterScene(engine::ContainerBuilder& builder) { (void)builder; }

    static void Buy(ModuleController& module) {
        if (module.IsOwned()) return;
        module.Upgrade();
        module.FinishUpgrade();
    }

    // A new persisted patient's body, spawned at a point.
    UnitView& Patient(glm::vec3 at = {2, 0, 2});

    // One frame of 0.02 s, with one step of the town's clock.
    void Frame() {
        frames.Frame(Step);
        clock->FixedTick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the condition holds; false when it did not within `limit` frames.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    static const UnitId* Unit(const char* name) { return UnitNamed(name); }
    static const UnitsGroup* Group(const char* name) { return GroupNamed(name); }
    static glm::vec3 PositionOf(const engine::Component& component) {
        return component.Object().GetTransform().Position();
    }
    static UsableModule& Usable(ModuleView* view) { return *view->Object().GetComponent<UsableModule>(); }
    // Takes `count` slots of the module for the actor, held by the fixture.
    void Hold(ModuleView* view, IActorView& actor, int count);

    // Before the tables below are read.
    bool registered = [] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        PatientCareTypes::Register(engine::TypeRegistry::Shared());
        engine::NavObjectTypes::Register(engine::TypeRegistry::Shared());
        engine::WorldObjectTypes::Register(engine::TypeRegistry::Shared());
        ModuleInteractionTypes::Register(engine::TypeRegistry::Shared());
        SceneTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    std::unique_ptr<LocationController> town = MakeLocation();
    std::shared_ptr<UnitsInfo> unitsTable = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    UnitsSlot unitsSlot;
    BroadcastMessenger<GameMessage> messages;
    NecessitiesInfo needs;
    std::unique_ptr<ScheduleController> clock = std::make_unique<ScheduleController>(
        *schedule, town->Slot().TimeSlot(), town->Id(), timeInfo, town->RootModule(), messages, 0.02f);
    std::unique_ptr<UnitsController> units = std::make_unique<UnitsController>(
        *unitsTable, unitsSlot, UnitsLocation{town->Id(), town->Slot(), town->ModuleTree(), *town},
        town->RootModule(), *clock, needs, messages);
    ConstructionsController constructions{town->ModuleTree(), town->Absence(), town->RootModule()};
    engine::Subscription provided;
    engine::SceneObject& root = world.CreateObject("Location");
    ModuleView* room = nullptr;
    ModuleView* bed = nullptr;
    ModuleView* farBed = nullptr;
    ModuleView* secondRoom = nullptr;
    ModuleView* otherBed = nullptr;
    QueueView* line = nullptr;
    UnitsView* unitsView = nullptr;
    std::unique_ptr<engine::Container> sceneScope;
    std::vector<std::shared_ptr<Usage>> held;

protected:
    // A module's view under `parent`, registered when the scene starts.
    ModuleView& View(const char* name, const char* module, engine::SceneObject* parent,
                     ModuleView::FloorRect floor);
    // A bed with its usage-duration param and `slots` places, all at the bed.
    ModuleView& Bed(const char* name, ModuleView& parent, glm::vec3 at, size_t slots);
    // Every slot's place at `at`, in the view's coordinates.
    UsableModule& MakeUsable(ModuleView& view, glm::vec3 at, size_t slots);
    QueueView& Line(const std::vector<glm::vec3>& anchors);
};

}  // namespace bw::test
