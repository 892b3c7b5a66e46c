#pragma once

#include <memory>

#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/PatientCareTypes.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsFixture.h"
#include "data/units/UnitsSlot.h"
#include "engine/reflect/TypeRegistry.h"
#include "logic/modules/ModulesTreeFixture.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/LocationActivity.h"
#include "logic/units/UnitsController.h"
#include "logic/units/UnitsLocation.h"

namespace bw::test {

// The town of the module fixture with its clock (at 10:00 of its first day, 1.2 game seconds a step) and
// its units (three chefs, who live in the free kitchen, and two patients per bought ward), shown, with
// the records of items, carts, visits and garbage loaded. Modules are added on demand, then Finish()
// ends the registration and starts the units.
class LocationUnitsFixture : public ModulesTreeFixture {
protected:
    LocationUnitsFixture() {
        tree->RootModule().TryAddParam(Param("MoneyGeneration"), 6);
        tree->RootModule().TryAddParam(Param("Beds"), 0);
        tree->RootModule().TryAddParam(Param("Reputation"), 0);
        kitchen = &Add("Kitchen", 0);
        ward = &Add("Room", 0);
    }
    ~LocationUnitsFixture() override {
        units.reset();
        clock.reset();
        tree.reset();
    }

    void Finish() {
        tree->RootModule().PostInit({});
        for (ModuleController* module : tree->Modules()) {
            if (module) module->PostInit({});
        }
        tree->FinishRegistration();
        units->Start();
    }
    static void Buy(ModuleController& module) {
        module.Upgrade();
        module.FinishUpgrade();
    }
    // Moves the clock to the time of day (the next day when it has passed) and runs two steps there: the
    // first starts the jobs of that time, the second gives them their progress.
    void At(int hour, int minute) {
        const engine::DateTime now = clock->CurrentTime().Value();
        engine::DateTime target = now.Date() + engine::TimeSpan(hour, minute, 0);
        if (target <= now) target = target.AddDays(1);
        clock->Skip(target - now);
        clock->FixedTick();
        clock->FixedTick();
    }
    void SetActive(bool active) {
        activity.active = active;
        activity.OnActivated().Raise(active);
    }
    static const JobId* Job(const char* name) {
        const JobId* id = nullptr;
        EXPECT_TRUE(JobIds::TryGet(name, id)) << name;
        return id;
    }
    UnitsLocation Location() {
        return UnitsLocation{ModulesFixture::Location("Town"), slot, *tree, activity};
    }

    bool registered = [] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        PatientCareTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    std::shared_ptr<UnitsInfo> unitsTable = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    UnitsSlot unitsSlot;
    BroadcastMessenger<GameMessage> messages;
    LocationTimeSlot timeSlot;
    TimeInfo timeInfo;
    LocationActivity activity;
    std::unique_ptr<ScheduleController> clock = std::make_unique<ScheduleController>(
        *schedule, timeSlot, ModulesFixture::Location("Town"), timeInfo, tree->RootModule(), messages, 0.02f);
    // No needs: the supplies do not move them.
    NecessitiesInfo needs;
    std::unique_ptr<UnitsController> units = std::make_unique<UnitsController>(
        *unitsTable, unitsSlot, Location(), tree->RootModule(), *clock, needs, messages);
    ModuleController* kitchen = nullptr;
    ModuleController* ward = nullptr;
};

}  // namespace bw::test
