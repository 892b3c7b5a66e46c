#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/profiles/IntentsInfo.h"
#include "data/profiles/ProfileTypes.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsFixture.h"
#include "data/units/UnitsSlot.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "logic/modules/ModulesTreeFixture.h"
#include "logic/profiles/IntentsController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/LocationActivity.h"
#include "logic/units/UnitsController.h"

namespace bw::test {

// The town of the module fixture with its units and their needs: Hunger (-10 per hour, critical at 30,
// fatal at 10) and Recovery (no change, critical at 20, fatal at 5) in a range of 0 to 100 with the
// critical value at 30, the patients' group aggregated, the chefs on guard, the intent Walk wished for a
// critical need. The town starts with three chefs and a manager; patients are added by the tests.
class NeedsFixture : public ModulesTreeFixture {
protected:
    NeedsFixture() {
        engine::Random::Seed(27);
        needs.SetRange(FloatRange(0, 100));
        needs.SetCriticalRate(0.3f);
        needs.SetProcessingGroups({GroupNamed("Guests")});
        needs.SetGuardGroup(GroupNamed("Chefs"));
        needs.SetIntents(Intent("Walk"), nullptr);
        needs.Read({{"Needs"},
                    {"Location", "Param", "Generation", "Critical", "Fatal"},
                    {"Town", "Hunger", "-10", "30", "10"},
                    {"Town", "Recovery", "0", "20", "5"}});
    }
    ~NeedsFixture() override { Close(); }

    static const IntentId* Intent(const char* name) {
        const IntentId* id = nullptr;
        EXPECT_TRUE(IntentIds::TryGet(name, id)) << name;
        return id;
    }

    // The town over its slot: units, their needs and the modules (Room 0 and 1, the kitchen).
    void Open() {
        Close();
        tree = MakeTown(*saved);
        clock = std::make_unique<ScheduleController>(*schedule, timeSlot, Location("Town"), timeInfo,
                                                     tree->RootModule(), messages, 0.02f);
        units = std::make_unique<UnitsController>(*table, unitsSlot,
                                                  UnitsLocation{Location("Town"), *saved, *tree, activity},
                                                  tree->RootModule(), *clock, needs, messages);
        intents = std::make_unique<IntentsController>(intentsInfo);
        necessities = std::make_unique<NecessitiesController>(needs, Location("Town"), *clock, *units,
                                                              *intents, activity);
        units->Start();
        rooms[0] = &Add("Room", 0);
        rooms[1] = &Add("Room", 1);
        kitchen = &Add("Kitchen", 0);
        tree->RootModule().PostInit({});
        for (ModuleController* module : {rooms[0], rooms[1], kitchen}) module->PostInit({});
        AddModules();
        tree->FinishRegistration();
    }
    // More modules of a test, registered before the registration ends.
    virtual void AddModules() {}
    void Close() {
        necessities.reset();
        intents.reset();
        units.reset();
        clock.reset();
        tree.reset();
    }

    UnitController& Patient() { return *units->Add(UnitNamed("Patient"), true); }
    static IParam& Need(UnitController& unit, const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(unit.TryGetParam(Param(name), param)) << name;
        return *param;
    }
    // One tick of the location clock.
    void Tick(double seconds) { clock->OnTimeChanged.Raise(engine::TimeSpan::FromSeconds(seconds)); }

    bool registered = [] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        ProfileTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    std::shared_ptr<UnitsInfo> table = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    NecessitiesInfo needs;
    IntentsInfo intentsInfo{{std::make_shared<IntentInfo>(Intent("Walk"), "walk")}};
    UnitsSlot unitsSlot;
    BroadcastMessenger<GameMessage> messages;
    std::unique_ptr<LocationSlot> saved = std::make_unique<LocationSlot>();
    LocationTimeSlot timeSlot;
    TimeInfo timeInfo;
    LocationActivity activity;
    std::unique_ptr<ScheduleController> clock;
    std::unique_ptr<UnitsController> units;
    std::unique_ptr<IntentsController> intents;
    std::unique_ptr<NecessitiesController> necessities;
    ModuleController* rooms[2] = {};
    ModuleController* kitchen = nullptr;
};

}  // namespace bw::test
