#pragma once

#include <functional>
#include <vector>

#include "engine/di/LifetimeScope.h"
#include "logic/locations/LocationController.h"
#include "logic/units/UnitsLocation.h"

namespace bw {

// The scope of one owned location: its controller, slot, record, id and root, and the services of the
// location, each at its row of one fixed order (a subsystem adds its services at their row in Rows()).
// It builds only when Init gives it its location; the scopes of the controller scope and above are
// reached through the parent chain. Lives as long as its scene object.
class LocationScope final : public engine::LifetimeScope {
public:
    static constexpr int LocationControllerRow = 1;
    static constexpr int LocationSlotRow = 2;
    static constexpr int LocationInfoRow = 3;
    static constexpr int LocationIdRow = 4;
    static constexpr int RootModuleRow = 5;
    static constexpr int GameMessagesRow = 6;
    static constexpr int ScheduleControllerRow = 7;
    static constexpr int DayCycleControllerRow = 8;
    static constexpr int WeatherControllerRow = 9;
    static constexpr int UnitsControllerRow = 10;
    static constexpr int IntentsControllerRow = 11;
    static constexpr int BattlesControllerRow = 12;
    static constexpr int IsolatorControllerRow = 13;
    static constexpr int InfirmaryControllerRow = 14;
    static constexpr int VisitingControllerRow = 15;
    static constexpr int ItemsControllerRow = 16;
    static constexpr int CartsControllerRow = 17;
    static constexpr int ProfilesControllerRow = 18;
    // The trait couple factory: each trait of a unit's profile is made in a child scope of the location.
    static constexpr int TraitCouplesRow = 19;
    // Row 20 is the location's notifications, which the scene would hand over as a component of its own;
    // without that scene object they are made by the stand-in row below.
    static constexpr int BankControllerRow = 21;
    static constexpr int NecessitiesControllerRow = 22;
    static constexpr int GarbageControllerRow = 23;
    static constexpr int ConstructionsControllerRow = 24;
    static constexpr int BonusesControllerRow = 25;
    static constexpr int RewardsControllerRow = 26;
    static constexpr int GiftControllerRow = 27;
    static constexpr int QuestsControllerRow = 28;
    // The location events: their conditions, in the order they are asked, their executors, in the order
    // they act, and the controller that runs them on the clock's jobs.
    static constexpr int NecessityConditionsControllerRow = 29;
    static constexpr int ModuleLevelConditionControllerRow = 30;
    static constexpr int StaffConditionsControllerRow = 31;
    static constexpr int CrashModuleControllerRow = 32;
    static constexpr int ModuleUnitDismissionExecutorRow = 33;
    static constexpr int AllUnitDismissionExecutorRow = 34;
    static constexpr int UnitParamFallingExecutorRow = 35;
    static constexpr int BalanceFineExecutorRow = 36;
    static constexpr int LocationEventsControllerRow = 37;
    static constexpr int IncomeMultiplierControllerRow = 38;
    static constexpr int ResearchesControllerRow = 39;
    // Row 40 is the build callback (OnBuilt). The rows of this game's own come after it: stand-ins for what
    // the location's scene views would do before the scene exists, the starting crystals and the
    // notifications of row 20.
    // The construction views' countdown.
    static constexpr int ConstructionsStandInRow = 41;
    // The profiles' availability, which the profile screens would bind.
    static constexpr int ProfilesAvailabilityStandInRow = 42;
    // The crystals a location gives once per device.
    static constexpr int StartingCrystalsSenderRow = 43;
    // The location's local notifications, made here rather than found on a scene object.
    static constexpr int PushNotificationControllerRow = 44;

    // An unlisted location without modules (the mini-game's) gets its own records up to this row and
    // nothing of a clinic: no clock, units, needs, income, bank, quests or notifications.
    static constexpr int LastRowWithoutModules = GameMessagesRow;

    struct Row {
        int number = 0;
        std::function<void(engine::ContainerBuilder&, LocationController&)> install;
    };

    LocationScope() { SetAutoRun(false); }

    LocationController* Location() const { return location; }
    // Keeps the location, names the scope's object after its id and builds; nothing when already built.
    void Init(LocationController& location);

    // The registrations of every location, in row order.
    static const std::vector<Row>& Rows();

protected:
    void Configure(engine::ContainerBuilder& builder) override;

private:
    static void OnBuilt(engine::Container& container, LocationController& location);
    // What the location's units and their services need of it.
    static UnitsLocation UnitsSide(LocationController& location);

    LocationController* location = nullptr;
};

}  // namespace bw
