/*
 * Exercises the slots that hold a location's saved state: the names of the owned locations, the
 * counters, items and researches of one location, and the item it serves. Each test builds a slot
 * in memory, calls Reinit, changes it through its methods or its public members, and then checks
 * the typed view and the dirty mark. Locations and the served item are stored as text and read
 * back as ids, so some checks put in text that matches no id or differs in letter case.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsSlot.h"
#include "data/modules/ModulesFixture.h"
#include "data/supplies/ItemIds.h"
#include "data/supplies/PatientCareTypes.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

namespace bw {
namespace {

class LocationSlotsTest : public test::ModulesFixture {};

TEST_F(LocationSlotsTest, OwnedLocationsAreNamesInOrderThatReadBackAsIds) {
    LocationsSlot slot;
    slot.Reinit();
    EXPECT_TRUE(slot.TryOwnLocation(Location("Hill")));
    EXPECT_TRUE(slot.IsDirty(0));
    EXPECT_FALSE(slot.TryOwnLocation(Location("Hill"))) << "owned already";
    EXPECT_TRUE(slot.TryOwnLocation(Location("Town")));
    // Names written by an older game: one of no location, one in another letter case.
    slot.OwnedLocations.Add(std::make_shared<ReactiveValue<std::string>>("Seaside"));
    // Added straight to the list, past the ownership check of TryOwnLocation. The stored names are
    // now Hill, Town, Seaside, hill, which read back as the three ids below.
    slot.OwnedLocations.Add(std::make_shared<ReactiveValue<std::string>>("hill"));
    EXPECT_EQ(slot.GetOwnedLocations(),
              (std::vector<const LocationId*>{Location("Hill"), Location("Town"), Location("Hill")}))
        << "names of no location are skipped; the rest follow the enumeration's name rule";

    EXPECT_TRUE(slot.TryDisavowLocation(Location("Hill")));
    EXPECT_TRUE(slot.IsOwnedLocation(Location("Town")));
    // The entry "hill" is still stored and would read back as the id Hill, yet it does not count
    // as owning it.
    EXPECT_FALSE(slot.IsOwnedLocation(Location("Hill"))) << "membership compares the exact text";
    EXPECT_FALSE(slot.TryDisavowLocation(Location("Hill")));
    // Four names less the one removed leave Town, Seaside and hill; the refused second removal
    // took nothing.
    EXPECT_EQ(slot.OwnedLocations.Count(), 3);
}

TEST_F(LocationSlotsTest, TheLocationSlotCountsEventsAndReachesTheClockOfItsTimeSlot) {
    LocationSlot slot;
    slot.Reinit();
    EXPECT_THROW(slot.Time(), std::logic_error) << "no time slot before the injection";
    LocationTimeSlot timeSlot;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(timeSlot);
    builder.Build("time")->Inject(slot);
    // Comparing addresses shows that the slot uses the registered time slot itself, so a change of
    // its clock is seen through the location slot.
    EXPECT_EQ(&slot.Time(), &timeSlot.Time);
    EXPECT_EQ(&slot.Absence(), &timeSlot.Absence);
    EXPECT_EQ(timeSlot.Time.Value(), engine::DateTime()) << "a new clock stands at the smallest date-time";

    EXPECT_EQ(slot.GetLocationEventsCount("Riot"), 0);
    slot.SaveLocationEvent("Riot", 2);
    slot.SaveLocationEvent("Riot", 3);
    // Saving adds to the count instead of replacing it: 2 and then 3 give 5.
    EXPECT_EQ(slot.GetLocationEventsCount("Riot"), 5);
    EXPECT_TRUE(slot.IsDirty(0));

    slot.items.Add("Soup", std::make_shared<ReactiveValue<int32_t>>(4));
    slot.completeResearches["Diagnostics"] = 2;
    // Items unwraps the shared reactive values into plain numbers, so the map can be compared
    // directly.
    EXPECT_EQ(slot.Items(), (std::map<std::string, int32_t>{{"Soup", 4}}));
    EXPECT_EQ(slot.Researches(), (std::map<std::string, int32_t>{{"Diagnostics", 2}}));
}

// The item served: a location's first slot serves the first item of the enumeration (none without one);
// setting it stores the name, marks the slot and tells, also for the item already served; a name of no item
// serves none.
TEST_F(LocationSlotsTest, TheServedItemIsTheFirstOneAtFirstAndEverySettingIsToldAndSaved) {
    PatientCareTypes::Register(engine::TypeRegistry::Shared());
    const auto items = assets.Load<ItemIds>("Game/Data/Items/ItemIds");
    ASSERT_NE(items, nullptr);
    // Guards the two index accesses below, which also rely on the order of the enumeration.
    ASSERT_EQ(ItemIds::All().size(), 2u);
    const ItemId* meal = ItemIds::All()[0];
    const ItemId* linen = ItemIds::All()[1];

    const std::unique_ptr<LocationSlot> fresh = LocationSlot::Fresh();
    LocationSlot& slot = *fresh;
    slot.Reinit();
    EXPECT_EQ(slot.Serving(), meal);
    EXPECT_EQ(slot.servingName, "Meal");
    // Having a first item to serve is not a change, so a fresh slot does not ask to be saved.
    EXPECT_FALSE(slot.IsDirty(0));
    std::vector<const ItemId*> told;
    // The subscription is kept in a local, so listening lasts until the test ends; the vector it
    // fills is declared first and outlives it.
    const engine::Subscription listening =
        slot.OnServingChanged.Subscribe([&told](const ItemId* item) { told.push_back(item); });
    slot.SetServing(meal);
    EXPECT_TRUE(slot.IsDirty(0)) << "the same item still marks the slot";
    slot.SetServing(linen);
    slot.SetServing(nullptr);
    EXPECT_EQ(told, (std::vector<const ItemId*>{meal, linen, nullptr}));
    EXPECT_EQ(slot.servingName, "");
    slot.servingName = "Caviar";
    EXPECT_EQ(slot.Serving(), nullptr) << "a name of no item";
}

}  // namespace
}  // namespace bw
