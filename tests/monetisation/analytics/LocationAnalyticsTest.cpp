/*
 * Checks what a location's analytics components report about items made during a job, hires and
 * dismissals, and guests' deaths, and that loading the scene again doubles nothing. The fixture
 * builds its own game clock, saved slots and locations controller for the analytics, next to the
 * units and clock of the base fixture. `Show` stands for loading the scene: it removes the
 * previous object, creates a new one with both components and injects them. Tests then change
 * items, units or the time of day and read the router's record or the controller's counters.
 */
#include "monetisation/analytics/LocationAnalytics.h"

#include <map>
#include <set>

#include "core/time/TimeSlot.h"
#include "data/locations/LocationsSlot.h"
#include "data/supplies/ItemIds.h"
#include "data/supplies/ItemsInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsGroups.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/net/HttpClient.h"
#include "logic/startup/NamedSlotResolver.h"
#include "logic/supplies/ItemsController.h"
#include "logic/units/LocationUnitsFixture.h"
#include "monetisation/analytics/GameAnalyticsRun.h"
#include "monetisation/analytics/UnitsStaffChangeAnalytics.h"
#include "support/TempFolder.h"

namespace bw {
namespace {

// The town's units and clock with the game's analytics over the locations of the module fixture, and a
// location scene object whose analytics components get the town's services when `Show` injects them.
class LocationAnalyticsTest : public test::LocationUnitsFixture {
protected:
    LocationAnalyticsTest() {
        // The counted item and its job are chosen before `Start` gives `info` to the controller.
        // Here Linen is counted during Breakfast, which the test below runs from 8:00 to 12:00.
        services.info.clothProductionJob = Job("Breakfast");
        ItemIds::TryGet("Linen", services.info.clothItem);
        services.Start();
    }
    ~LocationAnalyticsTest() override {
        // The components were injected from `shownScope` and `services`, which end before the base
        // fixture's world does, so the scene has to be taken down here first.
        if (engine::SceneObject* shown = scene.Get()) world.Destroy(*shown);
        frames.Frame(0);
    }

    // Loads the location's scene: a new object with both components, injected from the town's scope.
    void Show() {
        // On a second call the old object goes, and a frame passes, before the new one is made.
        // The scope it was injected from is replaced only further down.
        if (engine::SceneObject* shown = scene.Get()) world.Destroy(*shown);
        frames.Frame(0);
        engine::SceneObject& object = world.CreateObject("Analytics");
        location = &object.AddComponent<LocationAnalytics>();
        staff = &object.AddComponent<UnitsStaffChangeAnalytics>();
        // Guests is the reported group in these tests: Patient counts as a member, while Vip, from
        // a subgroup, does not. Group and param are both set before the injection.
        staff->group = {Group("Guests")};
        staff->paramId = Param("MoneyGeneration");
        scene = engine::Handle<engine::SceneObject>(&object);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*units);
        builder.RegisterInstance(*clock);
        builder.RegisterInstance(items);
        builder.RegisterInstance(*services.analytics);
        builder.RegisterInstance(locationsController);
        // This scope has no parent, so the components can receive only the five instances
        // registered above; a further dependency has to be added there.
        shownScope = builder.Build("scene");
        location->Inject(*shownScope);
        staff->Inject(*shownScope);
        frames.Frame(0);
    }
    static const UnitsGroup* Group(const char* name) {
        const UnitsGroup* group = nullptr;
        EXPECT_TRUE(UnitsGroups::TryGet(name, group)) << name;
        return group;
    }
    const UnitId* Unit(const char* name) {
        const UnitId* id = nullptr;
        EXPECT_TRUE(UnitIds::TryGet(name, id)) << name;
        return id;
    }

    // The assets come first among the members because later steps look names up: the constructor
    // of `services` needs the group "Staff", and the fixture's constructor needs the item "Linen".
    std::shared_ptr<UnitsGroups> groups = assets.Load<UnitsGroups>("Game/Data/Units/UnitsGroups");
    std::shared_ptr<LocationsInfo> locationsInfo =
        assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    std::shared_ptr<ItemIds> itemIds = assets.Load<ItemIds>("Game/Data/Items/ItemIds");
    std::shared_ptr<ItemsInfo> itemsTable = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    ItemsController items{Location(), *itemsTable};
    test::TempFolder folder;
    engine::Preferences preferences{folder / "preferences.db"};
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo gameClockInfo = [] {
        TimeInfo info;
        // The time address points at the local machine, so the tests ask no outside server for the
        // time.
        info.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
        return info;
    }();
    TimeSlot gameClockSlot;
    TimeController gameClock{gameClockInfo, gameClockSlot, http, frames.loop};
    // Owns each slot the resolver makes, so a location asked for again under the same name gets
    // its earlier slot back.
    std::map<std::string, std::unique_ptr<Slot>> saved;
    NamedSlotResolver slots = [this](const std::type_info& type, const std::string& name) -> Slot* {
        // The key joins type and name, so a location's `LocationSlot` and `LocationTimeSlot` are
        // separate entries. The lookup adds an empty entry for a new key; for a type other than
        // those two it stays empty and null is returned.
        auto& slot = saved[std::string(type.name()) + "/" + name];
        if (!slot && type == typeid(LocationSlot)) slot = std::make_unique<LocationSlot>();
        if (!slot && type == typeid(LocationTimeSlot)) slot = std::make_unique<LocationTimeSlot>();
        return slot.get();
    };
    // The container the locations controller is built over. Its initialiser reads the infos,
    // `gameClock` and the frame loop, so it has to stay below them.
    std::unique_ptr<engine::Container> above = [this] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*locationsInfo);
        builder.RegisterInstance(*params);
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(gameClock);
        builder.RegisterInstance(frames.loop);
        return builder.Build("Remote balance", nullptr, &frames.loop);
    }();
    LocationsSlot locationsSlot;
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{{"location_open_type", "0"}}};
    LocationsController locationsController{*locationsInfo,
                                            locationsSlot,
                                            slots,
                                            *above,
                                            keys,
                                            preferences,
                                            [](const LocationId&) { return true; },
                                            nullptr};
    // The analytics run on `gameClock`, while the components get the town's `clock` in `Show`.
    test::GameAnalyticsServices services{world, frames.loop, gameClock, locationsController, preferences};
    std::unique_ptr<engine::Container> shownScope;
    engine::Handle<engine::SceneObject> scene;
    // Both pointers are set anew by each `Show`; one copied from an earlier scene must not be used
    // afterwards.
    LocationAnalytics* location = nullptr;
    UnitsStaffChangeAnalytics* staff = nullptr;
};

// Items of the counted kind added while their job runs are counted when it ends; a job without any
// counts 0, and items outside the job count nothing.
TEST_F(LocationAnalyticsTest, ItemsMadeDuringTheirJobAreCountedAtItsEnd) {
    Finish();
    Show();
    const ItemId* linen = nullptr;
    const ItemId* meal = nullptr;
    ASSERT_TRUE(ItemIds::TryGet("Linen", linen));
    ASSERT_TRUE(ItemIds::TryGet("Meal", meal));
    // Added before the job starts, so it must not be counted: of six Linen and two Meal in all,
    // only the five Linen added from 8:00 on are reported.
    items.Add(linen);
    At(8, 0);
    for (int i = 0; i < 5; ++i) items.Add(linen);
    items.Add(meal);
    items.Add(meal);
    At(12, 0);
    // Comparing the whole list also shows that the property was set just once, at the end of the
    // job and not with each item.
    EXPECT_EQ(services.Values("player_res_clothes_produce"), (std::vector<std::string>{"5"}));
    At(8, 0);
    At(12, 0);
    // The count starts afresh with each run of the job: the second run made nothing, so 0 is sent
    // and not the earlier 5.
    EXPECT_EQ(services.Last("player_res_clothes_produce"), "0");
}

// A hire of the reported group is sent with its cost, one of its subgroup is not; a dismissal is sent too.
TEST_F(LocationAnalyticsTest, HiresAndDismissalsOfTheReportedGroupAreSent) {
    Finish();
    Show();
    const size_t mark = services.Mark();
    UnitController* patient = units->Add(Unit("Patient"), false);
    ASSERT_NE(patient, nullptr);
    // Added between the two reported changes, so an event for it would show up in the list
    // compared below.
    units->Add(Unit("Vip"), false);
    units->Remove(Unit("Patient"));
    EXPECT_EQ(services.Events(mark),
              (std::vector<std::string>{R"(Employees_Add {"ID":"Patient","Price":10,"Income":6} 8)",
                                        R"(Employees_Remove {"ID":"Patient","Income":6} 8)"}));
}

// After the scene was left and loaded again, one silent exit adds exactly one death: the first scene's
// components heard nothing once destroyed.
TEST_F(LocationAnalyticsTest, ADeathAfterEnteringAgainCountsOnce) {
    Finish();
    Show();
    Show();
    // Neither loading nor leaving a scene counts as a death, so the counter starts from 0 here.
    EXPECT_DOUBLE_EQ(services.analytics->Get("m_guests_died"), 0);
    UnitController* patient = units->Add(Unit("Patient"), true);
    ASSERT_NE(patient, nullptr);
    units->Remove(*patient, true, true);
    // Had the first scene's component still been listening, the same exit would have been counted
    // twice and given 2.
    EXPECT_DOUBLE_EQ(services.analytics->Get("m_guests_died"), 1);
}

}  // namespace
}  // namespace bw
