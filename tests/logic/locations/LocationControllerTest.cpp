/*
 * Tests a location's controller on its own: the params of its root module, the registry of modules
 * by kind and index, the starting balance and the activity events. Values live in a slot that
 * outlasts the controller, so destroying one and making another over the same slot plays a
 * restart.
 */
#include "logic/locations/LocationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "logic/locations/LocationsFixture.h"

namespace bw {
namespace {

class LocationControllerTest : public test::LocationsFixture {
protected:
    ModuleController& Add(const char* module, int32_t index) {
        // Registers without a parent or params, so a test adds the params it needs by itself.
        return *town->Register(ModuleDescriptor(Module(module), index), nullptr, {});
    }
    double Money() { return ParamOf(town->RootModule(), "MoneySoft").Value(); }

    // Held by pointer so that a test can end the controller and make a second one.
    std::unique_ptr<LocationController> town = MakeLocation();
};

TEST_F(LocationControllerTest, TheRootHoldsTheRootParamsAndTheirLinksAndARestartReadsTheSavedOnes) {
    EXPECT_EQ(town->Id(), Location("Town"));
    EXPECT_DOUBLE_EQ(Money(), 100) << "the record's initial soft money";
    EXPECT_DOUBLE_EQ(ParamOf(town->RootModule(), "MoneyGeneration").Value(), 6)
        << "its generator's base income";
    EXPECT_DOUBLE_EQ(ParamOf(town->RootModule(), "Beds").Value(), 0);
    EXPECT_DOUBLE_EQ(ParamOf(town->RootModule(), "BedsCapacity").Value(), 0) << "a linked capacity";
    EXPECT_DOUBLE_EQ(ParamOf(town->RootModule(), "Reputation").Value(), 0);

    ParamOf(town->RootModule(), "MoneySoft").SetValue(75);
    ModuleController& bed = Add("Bed", 0);
    bed.TryAddParam(Param("Comfort"), 0);
    ParamOf(bed, "Comfort").SetValue(4);
    // Reset comes first because a plain assignment would build the new controller while the old
    // one still lived. References such as bed are dead after this line.
    town.reset();
    town = MakeLocation();
    EXPECT_DOUBLE_EQ(Money(), 75) << "the saved soft money replaces the initial amount";
    ModuleController& restored = Add("Bed", 0);
    // Offered with 0, the param still comes back as 4, because a saved value wins over the one
    // passed in.
    restored.TryAddParam(Param("Comfort"), 0);
    EXPECT_DOUBLE_EQ(ParamOf(restored, "Comfort").Value(), 4) << "a module's saved param";
}

TEST_F(LocationControllerTest, RegisteringPadsTheKindsListAndASecondRegistrationGivesTheFirstController) {
    // Index 3 is registered first, so places 0 to 2 are filled with null. Callers that walk the
    // list have to expect these gaps.
    ModuleController& room = Add("Room", 3);
    const auto& rooms = town->Get(Module("Room"));
    ASSERT_EQ(rooms.size(), 4u);
    for (int32_t index = 0; index < 3; ++index) {
        ModuleController* module = nullptr;
        EXPECT_EQ(rooms[static_cast<size_t>(index)], nullptr);
        EXPECT_FALSE(town->TryGet(ModuleDescriptor(Module("Room"), index), module)) << index;
    }
    ModuleController* found = nullptr;
    EXPECT_TRUE(town->TryGet(ModuleDescriptor(Module("Room"), 3), found));
    EXPECT_EQ(found, &room);
    // The two indexes just outside the list, -1 and its size 4, are refused rather than read.
    EXPECT_FALSE(town->TryGet(ModuleDescriptor(Module("Room"), -1), found));
    EXPECT_FALSE(town->TryGet(ModuleDescriptor(Module("Room"), 4), found));
    EXPECT_EQ(&Add("Room", 3), &room) << "the same module twice is one controller";
    EXPECT_EQ(town->Modules(), (std::vector<ModuleController*>{nullptr, nullptr, nullptr, &room}));
    EXPECT_EQ(town->ModuleIds(), std::vector<const ModuleId*>{Module("Room")});
    EXPECT_TRUE(town->Get(nullptr).empty());
    EXPECT_TRUE(town->Get(Module("Lamp")).empty());
    const std::vector<ModuleController*>* list = nullptr;
    EXPECT_FALSE(town->TryGet(Module("Lamp"), list));

    // Kept below the lookups that need Lamp unregistered. A module without a record is noted in
    // the log at information level, and registration can still be finished.
    Add("Lamp", 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Module Town/Lamp/0 is not found"));
    int finished = 0;
    engine::Subscription onFinished = town->OnRegistrationFinished().Subscribe([&finished] { ++finished; });
    EXPECT_FALSE(town->IsRegistrationFinished());
    town->FinishRegistration();
    EXPECT_TRUE(town->IsRegistrationFinished());
    EXPECT_EQ(finished, 1);
}

TEST_F(LocationControllerTest, TheRemoteStartingBalanceReplacesOnlyAMissingOrNegativeSoftMoney) {
    struct Case {
        const char* name;
        double money;
        double after;
    };
    // The limit is strictly below zero: 0 is a balance of its own and stays 0, while -3 is
    // replaced by 300.
    for (const Case& c :
         {Case{"no money", 0, 0}, Case{"money of its own", 125, 125}, Case{"a debt", -3, 300}}) {
        ParamOf(town->RootModule(), "MoneySoft").SetValue(c.money);
        town->UpdateInitialBalance(300);
        EXPECT_DOUBLE_EQ(Money(), c.after) << c.name;
    }

    auto bare = assets.Load<LocationsInfo>("Game/Data/Locations/BareLocationsInfo");
    LocationSlot& hillSlot = SlotOf("Hill");
    LocationController hill(Record("Hill"), hillSlot, LocationController::Tables{*bare, *params, *modules},
                            *time, frames.loop.Application());
    IParam* money = nullptr;
    // Confirms that the param really is missing, so the next call has to add it and not merely set
    // it.
    ASSERT_FALSE(hill.RootModule().TryGetParam(Param("MoneySoft"), money));
    hill.UpdateInitialBalance(300);
    EXPECT_DOUBLE_EQ(ParamOf(hill.RootModule(), "MoneySoft").Value(), 300)
        << "a missing money param is added";
}

TEST_F(LocationControllerTest, EveryWriteOfTheActivityRaisesBothEventsAroundThePresence) {
    std::vector<std::string> seen;
    engine::Subscription will = town->OnWillActivate().Subscribe([&](bool value) {
        // Each entry joins the announced value with the activity at that moment, which shows
        // whether the handler ran before or after the change.
        seen.push_back(std::string("will ") + (value ? "1" : "0") + " at " + (town->IsActive() ? "1" : "0"));
    });
    engine::Subscription did = town->OnActivated().Subscribe([&](bool value) {
        seen.push_back(std::string("did ") + (value ? "1" : "0") + " at " + (town->IsActive() ? "1" : "0"));
    });
    EXPECT_FALSE(town->IsActive()) << "inactive at creation";
    town->SetActive(true);
    // Repeated on purpose: writing the same value again still raises both events, seen below as
    // the pair at 1.
    town->SetActive(true);
    town->SetActive(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"will 1 at 0", "did 1 at 1", "will 1 at 1", "did 1 at 1",
                                              "will 0 at 1", "did 0 at 0"}));
    EXPECT_EQ(town->Absence().Presence(), false);
}

}  // namespace
}  // namespace bw
