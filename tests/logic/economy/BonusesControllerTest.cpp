/*
 * Checks how bonuses are activated, when their effects reach their targets and how the effects are
 * taken back. Activate records a bonus in the slot shared by the locations, and each location's
 * controller makes its own copy of the effect on params, ads, units or constructions. Some effects
 * wait until the modules are registered or the location is first shown, so the order of PostInit,
 * FinishRegistration and SetActive matters in these tests. Ending the location's scope removes the
 * effects, while the params remain in the town's modules. Money is the exception: it is earned
 * once, by the location that granted the bonus.
 */
#include "logic/economy/BonusesController.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/params/ParamsContainerExtensions.h"
#include "data/units/UnitsFixture.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/units/UnitsController.h"

namespace bw {
namespace {

class BonusesControllerTest : public test::EconomyFixture {
protected:
    double Crystals() { return aboveScope->tradeSlot->GetMoney("Hard").Value(); }
    // Registers a room that has an upgrade duration of its own, a target for the build bonus. The
    // caller still has to run PostInit, on the root first and then on the room.
    ModuleController& Room() {
        return *town->Register(ModuleDescriptor(Module("Room"), 0), nullptr,
                               std::vector<const ParamId*>{Param("UpgradeDuration")});
    }
    ParamAccumulator& UpgradeDuration(ModuleController& module) {
        ParamAccumulator* duration = nullptr;
        EXPECT_TRUE(module.TryGetParam(Param("UpgradeDuration"), duration));
        return *duration;
    }
    // Reads the entry that one source has put on the param, not the param's whole factor. A
    // missing entry reads as 0.
    static double Multiplier(const ParamAccumulator& param, const char* source) {
        double value = 0;
        return param.TryGetMultiplier(source, value) ? value : 0;
    }
};

TEST_F(BonusesControllerTest, EachKindChangesItsTargetsAndUndoesItWhenItsLocationEnds) {
    ModuleController& room = Room();
    town->RootModule().PostInit({});
    room.PostInit({});
    // Taken before a bonus is active, as the measure for both the halved and the restored
    // duration.
    const double roomDuration = UpgradeDuration(room).Value();
    ASSERT_GT(roomDuration, 0);
    // Registration and showing come before the activations, since the bed and build bonuses would
    // otherwise still be waiting when their effects are checked.
    town->FinishRegistration();
    town->SetActive(true);
    ConstructionsController& constructions = Built().Resolve<ConstructionsController>();
    UnitsController& units = Built().Resolve<UnitsController>();

    for (const char* name :
         {"Income", "Bank", "NoAds", "QuickBuild", "MoreBeds", "Fame", "Tips", "Managers"}) {
        Bonuses().Activate(BonusNamed(name));
    }
    EXPECT_DOUBLE_EQ(Multiplier(Generator(), "Income"), 0.5);
    // The bank's hour and the bonus's two hours: 10800 s.
    EXPECT_DOUBLE_EQ(Bank().BankDuration()->Value(), 3600 + 7200);
    EXPECT_DOUBLE_EQ(constructions.ConstructionDuration(), 3600 + 7200);
    EXPECT_TRUE(aboveScope->ads.BypassRewarded.Value());
    EXPECT_TRUE(aboveScope->ads.BypassInterstitial.Value());
    EXPECT_DOUBLE_EQ(UpgradeDuration(room).Value(), roomDuration * 0.5);
    EXPECT_DOUBLE_EQ(RootParam("Beds").GetAddition("MoreBeds"), 2);
    EXPECT_DOUBLE_EQ(RootParam("BedsCapacity").GetAddition("Fame"), 10);
    EXPECT_DOUBLE_EQ(units.ExitRate(), 1.25);
    EXPECT_TRUE(Bonuses().IsActive(&BonusNamed("Managers")));
    EXPECT_TRUE(Bonuses().AnyManagersIsActive());
    EXPECT_TRUE(Bonuses().AnyBankIsActive());
    EXPECT_TRUE(Bonuses().AllPermanentsIsActive());
    EXPECT_EQ(Bonuses().ActiveBonuses().size(), 8u);

    // Ends the scope with its controllers but leaves the town's modules and the slots above it,
    // which are what the checks below read. The references to constructions and units belong to
    // the ended scope and are not used from here on.
    world.Destroy(location->Object());
    frames.Frame();
    EXPECT_FALSE(Generator().HasMultiplier());
    EXPECT_DOUBLE_EQ(RootParam("BankDuration").Value(), 3600) << "the root keeps the param, not the bonus";
    EXPECT_FALSE(aboveScope->ads.BypassRewarded.Value());
    EXPECT_DOUBLE_EQ(UpgradeDuration(room).Value(), roomDuration);
    EXPECT_DOUBLE_EQ(RootParam("Beds").GetAddition("MoreBeds"), 0);
    EXPECT_DOUBLE_EQ(RootParam("BedsCapacity").GetAddition("Fame"), 0);
}

TEST_F(BonusesControllerTest, ABonusIsGrantedOnceAndItsMoneyIsEarnedOnceByTheGrantingLocation) {
    std::vector<IBonusController*> activated;
    const auto listening =
        Bonuses().OnActivated().Subscribe([&](IBonusController* bonus) { activated.push_back(bonus); });
    // The second location exists before the activation, so it makes the bonus too, though as an
    // old one without the money.
    LocationScope& hill = AddScope("Hill");
    const double before = Crystals();
    Bonuses().Activate(BonusNamed("Crystals"));
    Bonuses().Activate(BonusNamed("Crystals"));
    EXPECT_DOUBLE_EQ(Crystals() - before, 30) << "earned once, by the town only";
    // The second Activate of the same bonus reports nothing to the listeners.
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(&activated.front()->Info(), &BonusNamed("Crystals"));
    EXPECT_TRUE(hill.GetContainer()->Resolve<BonusesController>().IsActive(&BonusNamed("Crystals")));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Bonuses: activating new Crystals"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Bonuses: activating old Crystals"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Money bonus is old, skipping"));
    // Both locations have the bonus active, yet the shared slot holds one record, and the repeated
    // activation added none.
    EXPECT_EQ(aboveScope->bonuses.Bonuses().size(), 1u);

    // A restart makes every saved bonus again, as old: the money is not earned again.
    BonusesController restarted(aboveScope->bonuses, Built());
    // The new controller reads the same slot the first one wrote to, so the bonus is active
    // without a call to Activate.
    EXPECT_TRUE(restarted.IsActive(&BonusNamed("Crystals")));
    EXPECT_DOUBLE_EQ(Crystals() - before, 30);
}

TEST_F(BonusesControllerTest, ListeningToTheActiveBonusesReplaysTheMadeOnesThenFollowsTheNextUntilItEnds) {
    Bonuses().Activate(BonusNamed("Crystals"));
    std::vector<const Bonus*> seen;
    // The callback runs inside ListenActive for the bonus already made, so the list must exist
    // before this call. It is also declared first and so outlives the subscription.
    engine::Subscription listening =
        Bonuses().ListenActive([&](IBonusController* bonus) { seen.push_back(&bonus->Info()); });
    ASSERT_EQ(seen.size(), 1u) << "the one made before is replayed at once";
    Bonuses().Activate(BonusNamed("MoreBeds"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], &BonusNamed("MoreBeds"));
    listening.Reset();
    Bonuses().Activate(BonusNamed("Fame"));
    EXPECT_EQ(seen.size(), 2u) << "an ended subscription hears nothing";
}

// Follows two separate triggers: FinishRegistration releases the extra beds, and the first
// SetActive(true) releases the shorter upgrade. Before its trigger, each effect leaves its param
// unchanged although the bonus is already activated.
TEST_F(BonusesControllerTest, TheBuildAndStaffBonusesWaitForTheLocationToBeShownOrItsModulesRegistered) {
    ModuleController& room = Room();
    town->RootModule().PostInit({});
    room.PostInit({});
    const double roomDuration = UpgradeDuration(room).Value();
    Bonuses().Activate(BonusNamed("QuickBuild"));
    Bonuses().Activate(BonusNamed("QuickChefs"));
    Bonuses().Activate(BonusNamed("MoreBeds"));
    EXPECT_DOUBLE_EQ(UpgradeDuration(room).Value(), roomDuration) << "not while the town is not shown";
    EXPECT_DOUBLE_EQ(RootParam("Beds").GetAddition("MoreBeds"), 0) << "not before the registration";

    town->FinishRegistration();
    EXPECT_DOUBLE_EQ(RootParam("Beds").GetAddition("MoreBeds"), 2);
    town->SetActive(true);
    EXPECT_DOUBLE_EQ(UpgradeDuration(room).Value(), roomDuration * 0.5);
    // Hiding and showing again must not halve the duration a second time, which would leave a
    // quarter of it.
    town->SetActive(false);
    town->SetActive(true);
    EXPECT_DOUBLE_EQ(UpgradeDuration(room).Value(), roomDuration * 0.5) << "applied the first time only";

    // The staff bonus was activated when this chef did not exist, so it has to reach units added
    // later as well as those already there.
    UnitController* chef = Built().Resolve<UnitsController>().Add(test::UnitNamed("Chef"), true);
    ASSERT_NE(chef, nullptr);
    ParamAccumulator* hunger = nullptr;
    ASSERT_TRUE(ParamsContainerExtensions::TryGetParam(*chef, Param("Hunger"), hunger));
    EXPECT_DOUBLE_EQ(hunger->GetAddition("QuickChefs"), 5) << "a chef hired after the bonus";
}

}  // namespace
}  // namespace bw
