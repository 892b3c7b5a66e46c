#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/io/Preferences.h"

namespace bw {

class GameAnalyticsController;
class IParam;
class LocationController;
class ModuleController;
class ModuleId;

// The user properties of one owned location's clinic, refreshed at every load of its scene: visits, the
// root's params with their generators and limits, staff hires and dismissals, unit counts and exits,
// buildings, upgrades and archived quests. The first load of the run also follows their changes and
// reports constructions ("Build_Start", "building_complete", "Build_End") and equipment levels
// ("Equipment_Up"). Its staff count is the location's own, seeded at the location's first load in the
// run, so that entering a smaller clinic is no dismissal. Lives as long as the game's analytics; the
// location lives for the run.
class OwnedLocationAnalytics {
public:
    static constexpr const char* VisitsProperty = "m_location_times_entered";

    OwnedLocationAnalytics(GameAnalyticsController& analytics, LocationController& location,
                           engine::Preferences& preferences);
    OwnedLocationAnalytics(const OwnedLocationAnalytics&) = delete;
    OwnedLocationAnalytics& operator=(const OwnedLocationAnalytics&) = delete;

private:
    // One kind of the location's modules that has equipment (submodules).
    struct Building {
        const ModuleId* id = nullptr;
        std::string ownedProperty;
        std::string upgradesProperty;
        std::vector<ModuleController*> modules;
    };

    // A param of the location followed into a property, its name built once.
    struct Followed {
        IParam* param = nullptr;
        std::function<void(double)> set;
    };

    void OnRegistered();
    // Sets the property now and at each change; later loads set it again from `followedParams`.
    void Follow(IParam& param, std::function<void(double)> set);
    void FollowRootParams();
    void CountStaff(double count);
    void FollowUnitGroups();
    void ListenConstructions();
    void ListenConstruction(ModuleController& module);
    void ListenBuildings();
    void LogOwned(const Building& building, int buildingsTotal);
    void LogUpgrades(const Building& building, int upgradesTotal);
    // The owned modules with equipment, and the levels of the owned modules without.
    struct Totals {
        int buildings = 0;
        int upgrades = 0;
    };
    Totals CountTotals() const;
    void OnEquipmentUp(const Building& building, ModuleController& submodule, int32_t level);

    GameAnalyticsController& analytics;
    LocationController& location;
    engine::Preferences& preferences;
    bool first = true;
    double oldStaffCount = -1;
    std::vector<Followed> followedParams;
    std::vector<Building> buildings;
    // Every module registered in the location, as the first load found them.
    std::vector<ModuleController*> modules;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription registered;
};

}  // namespace bw
