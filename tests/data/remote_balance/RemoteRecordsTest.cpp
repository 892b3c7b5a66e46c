/*
 * Feeds small JSON texts to the remote shop, offer and premium-module records and checks what
 * their lookups then return. A record is built with a key, gets its text under the same key
 * through FetchData, and is then asked by name or id. Faults in a text show up in the captured log
 * and not as exceptions. The last two tests use no JSON: they check which modules a slot owns and
 * which number a grade list or a limit yields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "data/DataTypes.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/locations/LocationIds.h"
#include "data/modules/DependentPremiumModulesInfo.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/PremiumModulesSlot.h"
#include "data/modules/RemotePremiumModulesInfo.h"
#include "data/units/RemoteUnitsLimits.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The shop, offer and premium-module records over the shipped ids.
class RemoteRecordsTest : public testing::Test {
protected:
    RemoteRecordsTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    // An unknown name fails the test without stopping it, and the caller gets a null pointer.
    // ASSERT_TRUE does not fit here, because it returns without a value.
    static const ModuleId* Module(const char* name) {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(name, id)) << name;
        return id;
    }

    // Members are built from top to bottom and destroyed in reverse, so the capture covers the
    // setup and teardown of all the others. The order also matters because world needs frames, and
    // run needs both world and assets.
    engine::ScopedCapture log;
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
};

TEST_F(RemoteRecordsTest, ShopPricesAndLotsAreFoundByExactKeys) {
    RemoteShopInfo shop{"shop"};
    shop.FetchData("shop",
                   R"({"iapgroups": [{"groupId": "crystals", "iaps": [{"key": "small", "status": true}]},
        {"groupId": "packs"}],
        "IapPrices": [{"key": "SmallChest", "crystalsPrice": "45"}, {"key": "SmallChest", "crystalsPrice": "60"},
                      {"key": "Free", "crystalsPrice": ""}]})");
    std::string price;
    EXPECT_TRUE(shop.TryGetPrice("SmallChest", price));
    EXPECT_EQ(price, "45") << "the first entry wins";
    EXPECT_FALSE(shop.TryGetPrice("Free", price)) << "an empty price";
    EXPECT_FALSE(shop.TryGetPrice("smallchest", price)) << "keys are case-sensitive";
    const std::vector<IapInfo>* lots = nullptr;
    // An unknown group is a failed lookup, whereas "packs", which has no "iaps" member, is found
    // with an empty list.
    EXPECT_FALSE(shop.TryGetIapInfos("boosters", lots));
    ASSERT_TRUE(shop.TryGetIapInfos("packs", lots));
    EXPECT_TRUE(lots->empty());
    const IapInfo* lot = nullptr;
    ASSERT_TRUE(shop.TryGetIapInfo("crystals", "small", lot));
    EXPECT_TRUE(lot->Status());
    // lot still points to "small" from the lookup before, so the null check shows that a failed
    // lookup resets the pointer.
    EXPECT_FALSE(shop.TryGetIapInfo("crystals", "large", lot));
    EXPECT_EQ(lot, nullptr);
}

// Both screens hold a type "Packs" with an offer "Starter", so the numbers tell which one was
// found. A search by name stops at the first screen: offer priority 1 and not 9, type priority 2
// and not 7. TryGetTypes takes a screen name and so reaches the second pair.
TEST_F(RemoteRecordsTest, OffersAreSearchedScreenByScreen) {
    RemoteOffersInfo offers{"offers"};
    offers.FetchData("offers", R"({"Screens": [
        {"name": "Main", "types": [{"name": "Packs", "typePriority": 2, "offers": [
            {"name": "Starter", "offerPriority": 1, "offerMinInterval": 60, "offer24HCapping": 2, "status": true}]}]},
        {"name": "Shop", "types": [{"name": "Packs", "typePriority": 7, "offers": [
            {"name": "Starter", "offerPriority": 9}]}]}]})");
    const OfferInfo* offer = nullptr;
    ASSERT_TRUE(offers.TryGetOffer("Starter", offer));
    EXPECT_EQ(offer->OfferPriority(), 1);
    EXPECT_EQ(offer->Offer24HCapping(), 2);
    const OfferTypesInfo* type = nullptr;
    ASSERT_TRUE(offers.TryGetType("Packs", type));
    EXPECT_EQ(type->TypePriority(), 2);
    const std::vector<OfferTypesInfo>* types = nullptr;
    ASSERT_TRUE(offers.TryGetTypes("Shop", types));
    EXPECT_EQ((*types)[0].Offers()[0].OfferMinInterval(), 0) << "a missing member is 0";
    EXPECT_FALSE(offers.TryGetTypes("Map", types));
}

TEST_F(RemoteRecordsTest, PremiumModulesAreActiveWhenOnOrNotPremium) {
    RemotePremiumModulesInfo premium{"premium_modules"};
    premium.FetchData("premium_modules", R"({"PremiumModules": [
        {"id": "VisitingRoom", "status": false, "basePrice": 50, "locationsPrice": [{"id": "TownClinic", "price": 40},
                                                                                   {"id": "Moon", "price": 1}]},
        {"id": "Sauna", "status": true}]})");
    EXPECT_TRUE(premium.IsActive(Module("Kitchen"))) << "not a premium module";
    EXPECT_TRUE(premium.IsPremium(Module("VisitingRoom")));
    EXPECT_FALSE(premium.IsActive(Module("VisitingRoom")));
    // An unknown name costs only its own entry: VisitingRoom is still read, and its TownClinic
    // price of 40 is found next to the unknown Moon.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not found Module Sauna"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not found Location Moon"));
    const PremiumModuleInfo* info = nullptr;
    ASSERT_TRUE(premium.TryGet(Module("VisitingRoom"), info));
    const LocationId* town = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", town));
    int32_t price = 0;
    EXPECT_TRUE(info->TryGetLocationPrice(town, price));
    EXPECT_EQ(price, 40);
    // Index 0 is VisitingRoom, the first entry of the JSON. The status is set directly on the held
    // record, and the update call comes before IsActive is asked again.
    premium.PremiumModules()[0].SetStatus(true);
    premium.UpdateListEnablePremiumModules();
    EXPECT_TRUE(premium.IsActive(Module("VisitingRoom")));
}

// A value of the wrong form is logged and leaves each record as it was.
TEST_F(RemoteRecordsTest, ValuesOfTheWrongFormKeepTheRecords) {
    RemoteShopInfo shop{"shop"};
    RemoteOffersInfo offers{"offers"};
    RemotePremiumModulesInfo premium{"premium_modules"};
    shop.FetchData("shop",
                   R"({"IapGroups": [], "IapPrices": [{"key": "SmallChest", "crystalsPrice": "45"}]})");
    premium.FetchData("premium_modules", R"({"PremiumModules": [{"id": "VisitingRoom", "status": true}]})");
    offers.FetchData("offers", R"({"Screens": [{"name": "Main"}]})");
    // Each value goes to all three records, so a record also meets texts meant for the others. The
    // first two values are not JSON objects, and two values times three records already make the
    // six errors required below. The last one is well-formed but has no "Screens", which the
    // offers answer with a warning.
    for (const std::string value : {"[1]", "{broken", R"({"IapPrices": [{"key": 5}]})",
                                    R"({"PremiumModules": [{"id": "VisitingRoom", "status": "on"}]})",
                                    R"({"Screens": [{"name": "Main", "types": 4}]})", R"({"Other": []})"}) {
        EXPECT_NO_THROW(shop.FetchData("shop", value));
        EXPECT_NO_THROW(offers.FetchData("offers", value));
        EXPECT_NO_THROW(premium.FetchData("premium_modules", value));
    }
    std::string price;
    EXPECT_TRUE(shop.TryGetPrice("SmallChest", price));
    EXPECT_TRUE(premium.IsActive(Module("VisitingRoom")));
    const std::vector<OfferTypesInfo>* types = nullptr;
    EXPECT_TRUE(offers.TryGetTypes("Main", types));
    EXPECT_GE(log->Count(engine::LogLevel::Error, "cannot be read"), 6u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no \"Screens\" list"));
}

// The slot stores names, so it can hold "Sauna", which has no module id. Count sees both names,
// while GetOwnedModules turns names into ids and leaves that one out.
TEST_F(RemoteRecordsTest, PremiumModulesAreOwnedOnceAndUnknownNamesAreSkipped) {
    PremiumModulesSlot slot;
    slot.ownedPremiumModules.Add(std::make_shared<ReactiveValue<std::string>>("Sauna"));
    EXPECT_TRUE(slot.TryOwnModule(Module("VisitingRoom")));
    EXPECT_FALSE(slot.TryOwnModule(Module("VisitingRoom")));
    EXPECT_EQ(slot.ownedPremiumModules.Count(), 2);
    EXPECT_EQ(slot.GetOwnedModules(), std::vector<const ModuleId*>{Module("VisitingRoom")});
    EXPECT_TRUE(slot.IsOwnedModule(Module("VisitingRoom")));
    EXPECT_FALSE(slot.IsOwnedModule(Module("Kitchen")));
}

TEST_F(RemoteRecordsTest, GradeValuesFallBackToTheFlatValuePastTheirList) {
    // Levels index the list from 0: level 1 gives 3, and level 3 lies past the last index 2, so
    // the flat value 4 comes back.
    const GradingModuleParamInfo grading(nullptr, 4, {2, 3, 5});
    EXPECT_DOUBLE_EQ(grading.GetLvlParamValue(1), 3);
    EXPECT_DOUBLE_EQ(grading.GetLvlParamValue(3), 4);
    RemoteUnitsLimits::UnitLimit limit;
    limit.enableLimit = {1, 3};
    limit.disableLimit = {1, 2};
    EXPECT_EQ(limit.GetLimit(true).Max(), 3);
    EXPECT_EQ(limit.GetLimit(false).Max(), 2);
}

}  // namespace
}  // namespace bw
