/*
 * Checks how the item and garbage tables turn text grids into records, and how a location slot
 * counts stored items. The fixture registers the types and loads both assets, then the tests hand
 * their own grids to Read, which replaces the loaded rows. Item rows yield creation and usage
 * effects by section, while garbage rows yield one entry per location with a ladder of grades. The
 * remaining tests build ItemInfo, LocationSlot and GarbageItemInfo directly to reach cases without
 * a table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/modules/ModulesFixture.h"
#include "data/supplies/GarbageInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/PatientCareFixture.h"
#include "data/supplies/PatientCareTypes.h"
#include "data/units/UnitTypes.h"

namespace bw {
namespace {

using test::ItemNamed;

// The item and garbage tables over the module fixture's locations (Town, Hill) and params; its items are
// Meal (with a shared record capped by MealCapacity) and Linen.
class PatientCareInfoTest : public test::ModulesFixture {
protected:
    using Grid = RemoteData::Table;
    // Writes a multiplier with "*" and an added amount with "+", followed by the value with six
    // decimals. The sign of the value is kept, so an added -2 on Comfort reads
    // "Comfort+-2.000000".
    static std::vector<std::string> Effects(const ParamEffects& effects) {
        std::vector<std::string> texts;
        for (const ParamEffect& effect : effects.Effects())
            texts.push_back(effect.ParamId()->Name() + (effect.IsMultiplier() ? "*" : "+") +
                            std::to_string(effect.Value()));
        return texts;
    }

    // Members are initialized in the order of their declaration, so this one must stay above items
    // and garbage: its initializer registers the types before those two load their assets. The
    // bool itself only gives the registration a place to run.
    bool registered = [] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        PatientCareTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<ItemsInfo> items = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    std::shared_ptr<GarbageInfo> garbage = assets.Load<GarbageInfo>("Game/Data/Garbage/GarbageInfo");
};

TEST_F(PatientCareInfoTest, TheItemsTableReadsItsSectionsAndKeepsTheFirstOfTwoRecords) {
    ASSERT_TRUE(items && items->IsReady());
    EXPECT_EQ(ItemNamed("Meal")->ToLocalizationId(), "item_meal");
    // Row 0 names the sections and row 1 the columns. A section runs on over blank titles:
    // "creation" covers columns 2 and 3, "usage" covers 4 to 6, including the title of a single
    // space, and "other" starts at 7.
    items->Read(Grid{
        {"", "", "creation", "", "usage", "", " ", "other"},
        {"Location", "Item", "Comfort", "Hunger", "Hunger", "Comfort", "Recovery", "Hunger"},
        {"Town", "Meal", "-2", "", "30", "0", "15%", "99"},
        {"Town", "Meal", "-5", "", "", "", "", ""},
        {"Town", "Soap", "1", "", "", "", "", ""},
        {"Nowhere", "Meal", "1", "", "", "", "", ""},
        {"Hill", "Linen", "x", "", "", "", "", ""},
    });
    // Of the five data rows, the two Town/Meal rows and Hill/Linen remain. The duplicate is logged
    // as an error yet stays in the list; TryGet returns the first of the two.
    ASSERT_EQ(items->Items().size(), 3u) << "rows of unknown items and locations are skipped";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ItemInfo with Town/Meal is duplicated"));
    const ItemInfo* meal = nullptr;
    ASSERT_TRUE(items->TryGet(Location("Town"), ItemNamed("Meal"), meal));
    // The value -2 comes from the first Town/Meal row; the second row has -5. The blank Hunger
    // cell beside it adds no effect.
    EXPECT_EQ(Effects(meal->CreationEffects()), (std::vector<std::string>{"Comfort+-2.000000"}));
    // From the cells "30", "0" and "15%" come an added 30 and a multiplier of 0.15. The 99 belongs
    // to the next section and is left out.
    EXPECT_EQ(Effects(meal->UsageEffects()),
              (std::vector<std::string>{"Hunger+30.000000", "Recovery*0.150000"}))
        << "a 0 gives no effect, a blank title stays in the section, the next section ends it";
    // The capacity param and the icon are not in the grid; they come from the record shared by all
    // Meal items.
    EXPECT_EQ(meal->CapacityParamId(), Param("MealCapacity"));
    EXPECT_EQ(*meal->Icon(), "bowl");

    ASSERT_EQ(items->Get(Location("Hill")).size(), 1u);
    const ItemInfo* linen = items->Get(Location("Hill"))[0];
    EXPECT_EQ(Effects(linen->CreationEffects()), std::vector<std::string>{}) << "a cell that does not parse";
    EXPECT_EQ(Effects(linen->UsageEffects()), std::vector<std::string>{});
    EXPECT_TRUE(items->Get(nullptr).empty());

    // This grid has a usage section and no creation section. Read gives the Linen record a Common
    // that is not null, unlike the item built by hand in the next test. The record pointers taken
    // before this Read are not followed again, since the records they came from have been
    // replaced.
    items->Read(Grid{{"", "", "usage"}, {"Location", "Item", "Hunger"}, {"Town", "Linen", "5"}});
    const ItemInfo* bare = nullptr;
    ASSERT_TRUE(items->TryGet(Location("Town"), ItemNamed("Linen"), bare));
    EXPECT_NE(bare->Common(), nullptr);
    EXPECT_FALSE(items->TryGet(Location("Town"), ItemNamed("Meal"), meal))
        << "a fetched table replaces the records";
}

TEST_F(PatientCareInfoTest, AKindWithoutASharedRecordHasNoPresentation) {
    // Built without Read, the item has no shared record, and its getters answer null instead of
    // failing. Callers have to expect null from them.
    ItemInfo orphan(ItemNamed("Linen"), Location("Town"), {}, {});
    EXPECT_EQ(orphan.Icon(), nullptr);
    EXPECT_EQ(orphan.ActorAnimation(), nullptr);
    EXPECT_EQ(orphan.CapacityParamId(), nullptr);
}

TEST_F(PatientCareInfoTest, TheLocationSlotCountsStoredItems) {
    LocationSlot slot;
    // Items are counted under the name of their kind, so two Meals make one entry of 2. Removing
    // counts down and drops the entry at 0, and a further removal returns false.
    slot.AddItem(*ItemNamed("Meal"));
    slot.AddItem(*ItemNamed("Meal"));
    EXPECT_EQ(slot.Items(), (std::map<std::string, int32_t>{{"Meal", 2}}));
    EXPECT_TRUE(slot.RemoveItem(*ItemNamed("Meal")));
    EXPECT_TRUE(slot.RemoveItem(*ItemNamed("Meal")));
    EXPECT_TRUE(slot.Items().empty()) << "the last one takes its entry";
    EXPECT_FALSE(slot.RemoveItem(*ItemNamed("Meal")));
    // RemoveItem leaves no entry at 0, so the zero count is put into the map by hand. Clear
    // reports whether there was anything to clear, and an entry of 0 counts as nothing.
    slot.items.Add("Linen", std::make_shared<ReactiveValue<int32_t>>(0));
    EXPECT_FALSE(slot.Clear(*ItemNamed("Linen"))) << "a count of 0";
    slot.AddItem(*ItemNamed("Meal"));
    EXPECT_TRUE(slot.Clear(*ItemNamed("Meal")));
    EXPECT_FALSE(slot.Clear(*ItemNamed("Meal")));
}

TEST_F(PatientCareInfoTest, TheGarbageTableReadsOneEntryAndItsLadderPerLocation) {
    ASSERT_TRUE(garbage && garbage->IsReady());
    // A row goes on with the ladder of the entry above it when its first cell is blank or repeats
    // that location in any case. Town thus takes the first three data rows, Hill the fourth, and
    // the last row starts a second Town entry, because Hill stands between.
    garbage->Read(Grid{
        {"Location", "SpawnPeriod", "UseDuration", "CleanerRate", "Capacity", "Hunger", "Recovery", ""},
        {"Town", "12", "1.5", "50%", "5", "10%", "", ""},
        {"", "", "", "", "10", "20%", "-2", ""},
        {"tOWn", "", "", "", "", "30%", "", "7"},
        {"Hill", "minutes", "2", "1", "3"},
        {"Town", "1", "1", "1", "1"},
    });
    ASSERT_EQ(garbage->Items().size(), 3u);
    const GarbageItemInfo* town = nullptr;
    ASSERT_TRUE(garbage->TryGet(Location("Town"), town));
    EXPECT_EQ(town, &garbage->Items()[0]) << "the first entry of a location named twice";
    // Durations are in minutes and may have fractions: "12" is 0:12:00 and "1.5" is 0:01:30.
    EXPECT_EQ(town->SpawnPeriod(), engine::TimeSpan(0, 12, 0));
    EXPECT_EQ(town->UseDuration(), engine::TimeSpan(0, 1, 30));
    EXPECT_FLOAT_EQ(town->CleanerRate(), 0.5f);
    ASSERT_EQ(town->Grades().size(), 3u) << "a blank first cell and the name in other letters go on";
    EXPECT_EQ(town->Grades()[2].Capacity(), 0) << "a blank capacity";
    // The cells "20%" and "-2" give a multiplier and an added amount, in column order.
    ASSERT_EQ(town->Grades()[1].Effects().size(), 2u);
    EXPECT_TRUE(town->Grades()[1].Effects()[0].IsMultiplier());
    EXPECT_DOUBLE_EQ(town->Grades()[1].Effects()[1].Value(), -2);
    ASSERT_EQ(town->Grades()[2].Effects().size(), 1u) << "a cell under no param title is no effect";

    // The Hill row ends after the capacity, so it has no effect cells, yet it still makes one
    // grade.
    const GarbageItemInfo& hill = garbage->Items()[1];
    EXPECT_EQ(hill.SpawnPeriod(), engine::TimeSpan(0, 1, 0)) << "a period that does not parse is 1 minute";
    EXPECT_EQ(hill.Grades().size(), 1u) << "another location ends the ladder";
    EXPECT_FALSE(garbage->TryGet(nullptr, town));
}

TEST_F(PatientCareInfoTest, AGradeCoversTheCountsUpToItsCapacityAndTheLastCoversTheRest) {
    const auto effect = [](double value) { return ParamEffect(ParamIds::MoneySoft(), false, value); };
    // The two grades have capacities 5 and 10 with effects of 1 and 2, so the value returned tells
    // which grade was chosen. A count of 5 still falls in the first, 6 moves to the second, and 11
    // is past both and stays with the second.
    GarbageItemInfo ladder(Location("Town"), 1, 1, 1, {{5, {effect(1)}}, {10, {effect(2)}}});
    const struct {
        int32_t count;
        double value;
    } cases[] = {{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 2}, {1000, 2}};
    for (const auto& c : cases) {
        const auto effects = ladder.GetEffects(c.count);
        ASSERT_EQ(effects.size(), 1u) << c.count;
        EXPECT_DOUBLE_EQ(effects[0].Value(), c.value) << c.count;
    }
    // With no grades there is no last one to fall back on, and the result is an empty list.
    EXPECT_TRUE(GarbageItemInfo(Location("Town"), 1, 1, 1, {}).GetEffects(3).empty());
}

}  // namespace
}  // namespace bw
