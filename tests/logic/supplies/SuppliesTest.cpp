/*
 * Checks the store's limits, the carts that draw on them and the fill that stocks the carts when
 * the location is shown. An item put in a cart is counted in the store and one taken out is
 * uncounted, so a cart can be refused by its own capacity or by the store's. Showing the location
 * clears the counts and then fills the carts with what the producers would have made in the job's
 * elapsed time. Tests register producers first, then call Open(), then set the clock with At() and
 * trigger the fill with SetActive(true).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/supplies/CartsInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/PatientCareFixture.h"
#include "engine/core/Random.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/ItemsController.h"
#include "logic/units/LocationUnitsFixture.h"

namespace bw {
namespace {

using test::CartNamed;
using test::ItemNamed;

// The town's store (meals up to MealCapacity, linen up to LinenCapacity) and its carts: FoodCart (10,
// Breakfast and Night), FoodCartTwo (10, Breakfast) and ClothCart (5, all day). Its producers take the
// value of their first accumulated param, ConstructionDuration, in seconds for one item.
class SuppliesTest : public test::LocationUnitsFixture {
protected:
    // The capacities are params of the root module, added before Open() so that a test may change
    // them before or after it.
    SuppliesTest() {
        tree->RootModule().TryAddParam(Param("MealCapacity"), 20);
        tree->RootModule().TryAddParam(Param("LinenCapacity"), 4);
    }

    // A producer whose params are a simple one, then the accumulated production time.
    ModuleController& Producer(const char* kind, int32_t index, double seconds) {
        ModuleController& module =
            Add(kind, index, kitchen, {Param("Reputation"), Param("ConstructionDuration")});
        // The time is only remembered here; Open() writes it once the town is finished.
        producerSeconds.push_back({&module, seconds});
        return module;
    }
    // The order matters: the town is finished and the production times are set before the store is
    // built, and the carts are built last because they take the store, the clock and the units by
    // reference.
    void Open() {
        Finish();
        for (auto& [module, seconds] : producerSeconds) {
            IParam* param = nullptr;
            ASSERT_TRUE(module->TryGetParam(Param("ConstructionDuration"), param));
            param->SetValue(seconds);
        }
        store = std::make_unique<ItemsController>(Location(), *itemsInfo);
        carts = std::make_unique<CartsController>(*cartsInfo, *store, *clock, Location(), *itemsInfo, *units);
    }
    CartController& Of(const char* name) {
        CartController* cart = nullptr;
        EXPECT_TRUE(carts->TryGet(CartNamed(name), cart)) << name;
        return *cart;
    }
    // A kind the cart does not hold has no entry and counts as 0.
    int32_t Held(const char* cart, const char* item) {
        const auto& held = Of(cart).HeldItems();
        const auto found = held.find(ItemNamed(item));
        return found != held.end() ? found->second : 0;
    }
    int32_t Stored(const char* item) { return store->Count(ItemNamed(item)); }
    void SetCapacity(const char* param, double value) { RootParam(param).SetValue(value); }

    std::shared_ptr<ItemsInfo> itemsInfo = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    std::shared_ptr<CartsInfo> cartsInfo = assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
    std::vector<std::pair<ModuleController*, double>> producerSeconds;
    std::unique_ptr<ItemsController> store;
    // Declared after the store, so the carts are destroyed while the store they refer to still
    // exists.
    std::unique_ptr<CartsController> carts;
};

TEST_F(SuppliesTest, TheStoreHoldsUpToTheCapacityOfEachKind) {
    Open();
    SetCapacity("MealCapacity", 2);
    std::vector<std::string> events;
    engine::Subscription added =
        store->OnItemAdded.Subscribe([&](const ItemId* id) { events.push_back("+" + id->Name()); });
    engine::Subscription removed =
        store->OnItemRemoved.Subscribe([&](const ItemId* id) { events.push_back("-" + id->Name()); });
    EXPECT_TRUE(store->Add(ItemNamed("Meal")));
    EXPECT_TRUE(store->Add(ItemNamed("Meal")));
    EXPECT_FALSE(store->Add(ItemNamed("Meal"))) << "two of two";
    EXPECT_EQ(slot.Items(), (std::map<std::string, int32_t>{{"Meal", 2}}));
    store->Remove(ItemNamed("Meal"));
    EXPECT_TRUE(store->Add(ItemNamed("Meal")));
    // No linen was ever stored, so this must neither raise an event nor leave a negative count.
    store->Remove(ItemNamed("Linen"));
    EXPECT_EQ(events, (std::vector<std::string>{"+Meal", "+Meal", "-Meal", "+Meal"}))
        << "a missing item raises nothing";

    // Lowered while two meals are stored; both are removed first, so the refusal below comes from
    // the capacity of 0 and not from items left over. Zero is a real limit, unlike a missing
    // record, which means none.
    SetCapacity("MealCapacity", 0);
    store->Remove(ItemNamed("Meal"));
    store->Remove(ItemNamed("Meal"));
    EXPECT_FALSE(store->Add(ItemNamed("Meal"))) << "a capacity of 0 refuses every one";

    // A second store over the same slot and modules but for another location: it takes fifty linen
    // although the town's capacity is 4.
    ItemsController hill(UnitsLocation{ModulesFixture::Location("Hill"), slot, *tree, activity}, *itemsInfo);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(hill.Add(ItemNamed("Linen"))) << "no record there: no limit";
}

TEST_F(SuppliesTest, ACartHoldsItsCapacityPerKindAndCountsInTheStore) {
    Open();
    CartController& food = Of("FoodCartTwo");
    // Ten meals in two steps: four leave the cart below its capacity of 10, six more fill it. The
    // store's capacity of 20 does not interfere.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(food.AddItem(ItemNamed("Meal")));
    EXPECT_FALSE(food.IsFull()) << "4 of 10";
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(food.AddItem(ItemNamed("Meal")));
    EXPECT_TRUE(food.IsFull());
    EXPECT_FALSE(food.AddItem(ItemNamed("Meal"))) << "an eleventh";
    // The meals are at 10, but linen has its own ten places, and one kind with room left is enough
    // for the cart not to be full.
    ASSERT_TRUE(food.AddItem(ItemNamed("Linen")));
    EXPECT_FALSE(food.IsFull()) << "a kind below the capacity";
    EXPECT_EQ(Stored("Meal"), 10);

    // The single linen in the food cart already uses up the store's new capacity of 1, so the
    // empty cloth cart is refused for what another cart holds.
    SetCapacity("LinenCapacity", 1);
    EXPECT_FALSE(Of("ClothCart").AddItem(ItemNamed("Linen"))) << "the store is full";
    EXPECT_TRUE(Of("ClothCart").IsEmpty());

    EXPECT_TRUE(food.TakeItem(ItemNamed("Linen")));
    EXPECT_FALSE(food.TakeItem(ItemNamed("Linen")));
    EXPECT_EQ(Stored("Linen"), 0);
    food.Clear();
    EXPECT_TRUE(food.IsEmpty());
    EXPECT_TRUE(slot.Items().empty()) << "emptying a cart frees the store";
}

TEST_F(SuppliesTest, StoredCountsAreClearedAtConstructionAndEveryActivation) {
    // Written straight into the slot, past the store, as counts left from an earlier session would
    // be. With no producers here, the fill has nothing to put back after the clearing.
    slot.AddItem(*ItemNamed("Meal"));
    slot.AddItem(*ItemNamed("Linen"));
    Open();
    EXPECT_TRUE(slot.Items().empty()) << "the carts start afresh";
    slot.AddItem(*ItemNamed("Meal"));
    SetActive(true);
    EXPECT_TRUE(slot.Items().empty());
}

TEST_F(SuppliesTest, ACartEmptiesWhenItsLastJobEndsAndWhenTheLocationIsLeft) {
    Open();
    At(8, 30);
    ASSERT_TRUE(Of("FoodCart").AddItem(ItemNamed("Meal")));
    ASSERT_TRUE(Of("FoodCartTwo").AddItem(ItemNamed("Meal")));
    At(9, 30);
    EXPECT_EQ(Held("FoodCart", "Meal"), 1) << "Breakfast is not its last job";
    EXPECT_TRUE(Of("FoodCartTwo").IsEmpty()) << "but the other's";
    EXPECT_EQ(Stored("Meal"), 1);
    // The night has to be seen running before it can end, so the clock stops at 23:00 on the way
    // to 02:30.
    At(23, 0);
    At(2, 30);
    EXPECT_TRUE(Of("FoodCart").IsEmpty()) << "the night is";
    ASSERT_TRUE(Of("ClothCart").AddItem(ItemNamed("Linen")));
    SetActive(false);
    EXPECT_TRUE(Of("ClothCart").IsEmpty());
    EXPECT_TRUE(slot.Items().empty());
}

// Each case runs the catch-up fill at 23:00: the night runs and the food carts' first job, Breakfast, does
// not, so the food producers count its whole hour.
struct FillCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // How many of the two sectors get their dining room bought, from 0 to 2.
    int sectorsWithDining;
    // Seconds for one meal, as for the fryer below; 0 means no time is set.
    double burner;
    double fryer;
    double mealCapacity;
    // Meals expected in FoodCart; the next field is the same for FoodCartTwo.
    int first;
    int second;
};

class CatchUpFillTest : public SuppliesTest, public testing::WithParamInterface<FillCase> {};

TEST_P(CatchUpFillTest, SharesWhatTheProducersWouldHaveMade) {
    const FillCase& c = GetParam();
    SetCapacity("MealCapacity", c.mealCapacity);
    Producer("KitchenBurner", 0, c.burner);
    ModuleController& fryer = Producer("KitchenFryer", 0, c.fryer);
    std::vector<ModuleController*> dining;
    // Both dining rooms exist in every case; only the purchases below tell the cases apart.
    for (int32_t s = 0; s < 2; ++s) dining.push_back(&Add("DinningRoom", s, &Add("Sector", s)));
    Open();
    // The burner works without being bought, the fryer does not.
    Buy(fryer);
    for (int s = 0; s < c.sectorsWithDining; ++s) Buy(*dining[static_cast<size_t>(s)]);
    // The clock is set before the location is shown, because the fill takes the running job from
    // it at that moment.
    At(23, 0);
    SetActive(true);
    EXPECT_EQ(Held("FoodCart", "Meal"), c.first);
    EXPECT_EQ(Held("FoodCartTwo", "Meal"), c.second);
    EXPECT_EQ(Stored("Meal"), c.first + c.second);
    SetActive(true);
    EXPECT_EQ(Stored("Meal"), c.first + c.second) << "showing it again fills afresh, not twice";
}

// With 600 and 3600 seconds the hour gives 6 + 1 = 7 meals. Two dining sectors split them within a
// limit of 5, half of 9 rounded up, which leaves 3 each. With none, each cart gets the full 7
// while the store has room: at a capacity of 10 the second gets only 3. Each producer is rounded
// by itself: 3600 / 1440 = 2.5 gives 2 and 3600 / 800 = 4.5 gives 4, so 6, where rounding the sum
// would give 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatchUpFillTest,
    testing::Values(FillCase{"OneDiningSectorTakesAll", 1, 600, 3600, 10, 7, 0},
                    FillCase{"TwoShareWithinHalfTheCapacityRoundedUp", 2, 600, 3600, 9, 3, 3},
                    FillCase{"NoDiningSectorFillsEveryCart", 0, 600, 3600, 20, 7, 7},
                    FillCase{"TheStoresCapacityStillHolds", 0, 600, 3600, 10, 7, 3},
                    FillCase{"HalvesRoundToEven", 0, 1440, 800, 20, 6, 6},
                    FillCase{"AProducerWithoutATimeMakesNothing", 0, 600, 0, 20, 6, 6}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(SuppliesTest, TheCatchUpFillNeedsChefsForFoodAndForClothes) {
    Producer("KitchenBurner", 0, 600);
    ModuleController& washer = Producer("LaundryWasher", 0, 3600);
    Open();
    At(12, 0);
    SetActive(true);
    EXPECT_TRUE(Of("ClothCart").IsEmpty()) << "no washer bought yet";
    EXPECT_TRUE(Of("FoodCart").IsEmpty()) << "no food job runs";
    Buy(washer);
    SetActive(true);
    EXPECT_EQ(Held("ClothCart", "Linen"), 4) << "12 hours of the all-day job, within the wardrobe of 4";
    EXPECT_EQ(Held("ClothCart", "Meal"), 0) << "clothes are the last item kind, food the first";

    while (!units->Get(test::UnitNamed("Chef")).empty()) units->Remove(test::UnitNamed("Chef"));
    // Breakfast runs now and the burner could make meals, so the missing chefs are the only reason
    // for the empty food cart.
    At(8, 30);
    SetActive(true);
    EXPECT_TRUE(Of("ClothCart").IsEmpty()) << "the laundry needs chefs too";
    EXPECT_TRUE(Of("FoodCart").IsEmpty());
}

TEST_F(SuppliesTest, TheCatchUpFillUsesTheRunningJobsProgressAndShufflesItsProducers) {
    Producer("KitchenBurner", 0, 600);
    Producer("KitchenBurner", 1, 200);
    Open();
    while (units->Get(test::UnitNamed("Chef")).size() > 1) units->Remove(test::UnitNamed("Chef"));
    At(8, 30);
    std::vector<int> fills;
    // Each activation clears the carts before filling, so the six results are independent. The
    // seeds are fixed, which makes the draws the same in every run.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::Seed(seed);
        SetActive(true);
        fills.push_back(Held("FoodCart", "Meal"));
    }
    // Half of the breakfast hour (and one step): 3 meals from the slow burner, 9 (capped at 10) from the
    // fast one; one chef works one of them, drawn anew each time.
    for (int fill : fills) EXPECT_TRUE(fill == 3 || fill == 9) << fill;
    // Both burners must come up at least once; a fill that took the first producer every time
    // would fail here.
    EXPECT_NE(std::ranges::count(fills, 3), 0);
    EXPECT_NE(std::ranges::count(fills, 9), 0);
}

}  // namespace
}  // namespace bw
