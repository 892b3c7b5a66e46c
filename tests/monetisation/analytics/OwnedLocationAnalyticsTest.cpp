#include "monetisation/analytics/OwnedLocationAnalytics.h"

#include "monetisation/analytics/GameAnalyticsRun.h"

namespace bw {
namespace {

using OwnedLocationAnalyticsTest = test::GameAnalyticsRun;
using Strings = std::vector<std::string>;

// Each load of a clinic's scene counts a visit, continued in the next run, while its listeners exist
// once: one change of the money is one property set.
TEST_F(OwnedLocationAnalyticsTest, VisitsCountOnAcrossRunsWithListenersOnce) {
    Start();
    LocationController& town = Owned("Town");
    for (int i = 0; i < 3; ++i) town.FinishRegistration();
    EXPECT_EQ(Values("m_location_times_entered"), (Strings{"1", "2", "3"}));
    EXPECT_EQ(Last("player_location"), "\"Town\"");
    const size_t before = Values("player_money_soft").size();
    ParamOf(town.RootModule(), "MoneySoft").SetValue(250);
    EXPECT_EQ(Values("player_money_soft").size(), before + 1);
    EXPECT_EQ(Last("player_money_soft"), "250");

    Restart();
    town.FinishRegistration();
    EXPECT_EQ(Last("m_location_times_entered"), "4");
}

// The root's params, with their generators and limits, and the unit groups' counts and exits: names
// derived from the params' names, counts as whole numbers; a param without a generator or a limit gives
// only its own property, and one the root lacks gives none.
TEST_F(OwnedLocationAnalyticsTest, TheClinicsPropertiesAreNamedAfterItsParamsAndGroups) {
    Start();
    LocationController& town = Owned("Town");
    RootModuleController& root = town.RootModule();
    root.TryAddParam(Param("Patients"), 3.7);
    root.TryAddParam(Param("PatientsExits"), 2);
    root.TryAddParam(Param("Cooks"), 1);
    town.FinishRegistration();
    struct Case {
        const char* property;
        const char* value;
    } cases[] = {
        {"player_money_soft", "100"},
        {"player_money_soft_gen", "6"},
        {"player_beds", "0"},
        {"player_beds_limit", "0"},
        {"player_reputation", "0"},
        {"player_patients", "3"},
        {"m_patients_exits", "2"},
        {"player_cooks", "1"},
        {"player_reputation_gen", "(none)"},
        {"player_reputation_limit", "(none)"},
        {"player_staff", "(none)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Last(c.property), c.value) << c.property;
}

// The staff count is each location's own: the first load of each seeds it without counting, a hire and a
// dismissal count once each, and entering again with the same count counts nothing.
TEST_F(OwnedLocationAnalyticsTest, StaffHiresAndDismissalsAreCountedPerLocation) {
    auto slotHas = [this](const char* name) { return services->slot.numbers.ContainsKey(name); };
    Start();
    locationsController.Own(Location("Hill"));
    LocationController& town = Owned("Town");
    LocationController& hill = Owned("Hill");
    town.RootModule().TryAddParam(Param("Staff"), 5);
    hill.RootModule().TryAddParam(Param("Staff"), 3);
    town.FinishRegistration();
    hill.FinishRegistration();
    EXPECT_TRUE(slotHas("m_staff_hire"));
    EXPECT_TRUE(slotHas("m_staff_fire"));
    EXPECT_DOUBLE_EQ(analytics->Get("m_staff_fire"), 0) << "a smaller clinic is no dismissal";
    ParamOf(town.RootModule(), "Staff").SetValue(6);
    town.FinishRegistration();
    ParamOf(hill.RootModule(), "Staff").SetValue(2);
    EXPECT_DOUBLE_EQ(analytics->Get("m_staff_hire"), 1);
    EXPECT_DOUBLE_EQ(analytics->Get("m_staff_fire"), 1);
}

class OwnedLocationModulesTest : public test::GameAnalyticsRun {
protected:
    // The town: a room (bought, not built) with two beds, a dining room (bought) with a fryer, a sector and
    // the rooms, each with a burner.
    OwnedLocationModulesTest() {
        Start();
        LocationController& town = Owned("Town");
        room = &Add(town, "Room", 0);
        bed = &Add(town, "Bed", 0, room);
        Add(town, "Bed", 1, room);
        dining = &Add(town, "DinningRoom", 0);
        Add(town, "KitchenFryer", 0, dining);
        ModuleController& sector = Add(town, "Sector", 0);
        sectorBurner = &Add(town, "KitchenBurner", 0, &sector);
        ModuleController& rooms = Add(town, "Rooms", 0);
        roomsBurner = &Add(town, "KitchenBurner", 1, &rooms);
        // As the location's view initialises the tree before it ends the registration.
        town.RootModule().PostInit({});
        for (ModuleController* module : town.Modules()) {
            if (module) module->PostInit({});
        }
        town.FinishRegistration();
    }

    ModuleController* room = nullptr;
    ModuleController* bed = nullptr;
    ModuleController* dining = nullptr;
    ModuleController* sectorBurner = nullptr;
    ModuleController* roomsBurner = nullptr;
};

// A timed construction starts once, with its price and the income; its end reports the building, then
// its price type: free, or crystals when a screen named the module before.
TEST_F(OwnedLocationModulesTest, AConstructionReportsItsStartOnceAndItsEnd) {
    ASSERT_FALSE(room->IsOwned());
    size_t mark = Mark();
    room->UpgradeDurationRemain().SetValue(30);
    room->UpgradeDurationRemain().SetValue(20);
    room->UpgradeDurationRemain().SetValue(0.0001f);
    room->UpgradeDurationRemain().SetValue(0);
    room->Owned().SetValue(true);
    const Strings events = Events(mark);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], R"(Build_Start {"ID":1,"Type":"room","Price":50,"Income":6} 8)");
    EXPECT_EQ(events[1], R"(building_complete {"name":"Room","id":"Room"} 0)");
    EXPECT_EQ(events[2], R"(building_complete {"name":"Room","id":"Room"} 10)");
    EXPECT_EQ(events[3], R"(Build_End {"ID":1,"Type":"room","PriceType":"Free","Income":6} 8)");
    EXPECT_EQ(events.size(), 4u);

    analytics->SetIndexModulePurchseForHardCurrency(0);
    mark = Mark();
    dining->Owned().SetValue(true);
    EXPECT_EQ(Events(mark).back(),
              R"(Build_End {"ID":1,"Type":"dinningroom","PriceType":"Crystals","Income":6} 8)");
    EXPECT_EQ(analytics->ModuleIndex(), -1);
}

// An equipment level in a building reports its level; in the rooms or a sector it only updates the
// upgrade counts.
TEST_F(OwnedLocationModulesTest, AnEquipmentLevelIsReportedOutsideTheRoomsAndSectors) {
    size_t mark = Mark();
    bed->Level().SetValue(2);
    EXPECT_EQ(Events(mark), Strings{R"(Equipment_Up {"ID":"bed","Type":"room","Level":2,"Income":6} 8)"});
    for (ModuleController* burner : {sectorBurner, roomsBurner}) {
        mark = Mark();
        const int before = burner->Level().Value();
        burner->Level().SetValue(before + 3);
        EXPECT_TRUE(Events(mark).empty());
    }
    EXPECT_EQ(Last("m_upgrades_sector"), std::to_string(sectorBurner->Level().Value()));
    EXPECT_EQ(Last("m_upgrades_rooms"), std::to_string(roomsBurner->Level().Value()));
}

}  // namespace
}  // namespace bw
