/*
 * Checks the gift that a shown town offers after a countdown, and the daily count that limits such
 * gifts. A gift goes from Pending to Available when the countdown ends, to Requested when asked
 * for, and back to Pending once Apply has paid it, after which the next countdown runs. Make
 * builds the controller by hand from the town, the fixture's time and a list of remote values, and
 * the tests let game time pass with Wait. LimitedRewards keeps its counts in the ads slot and is
 * also tested alone, with fixed dates.
 */
#include "logic/economy/GiftController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/economy/LimitedRewards.h"
#include "logic/startup/LocationScopeFixture.h"

namespace bw {
namespace {

using engine::TimeSpan;

// A gift of the town (its scope is not built, so the town's only gift is the test's): the generator adds
// 50 and 30 and takes 20, doubled, and the fixture's only gift kind is worth 1.5 hours of that.
class GiftControllerTest : public test::LocationScopeFixture {
protected:
    GiftControllerTest() {
        TradeParamsOf(*town);
        ParamAccumulator* generator = nullptr;
        EXPECT_TRUE(town->RootModule().TryGetParam(Param("MoneyGeneration"), generator));
        generator->SetBase(50);
        generator->Add("a", 30);
        generator->Add("b", -20);
        generator->Multiply("m", 1);
    }

    // With no values given the remote keys are absent, so the controller uses its own defaults,
    // among them the 60 s interval.
    GiftController& Make(std::vector<KeyInfo> values = {}) {
        keys = std::make_unique<RemoteBalanceKeysInfo>(std::move(values));
        gift = std::make_unique<GiftController>(*records.gifts, *time,
                                                aboveScope->GetContainer()->Resolve<TradeController>(),
                                                town->RootModule(), *town, *keys, LimitedRewards(ads));
        return *gift;
    }
    double Money() {
        IParam* money = nullptr;
        EXPECT_TRUE(town->RootModule().TryGetParam(Param("MoneySoft"), money));
        return money->Value();
    }
    GiftState State() const { return gift->Gift().Value().State; }
    // A timer that does not exist reads as -1, which keeps it apart from one that has run down to
    // 0.
    double Remaining() const {
        TimeSpan remaining;
        return time->TryGetTimer(std::string(GiftController::TimerId), remaining) ? remaining.TotalSeconds()
                                                                                  : -1;
    }
    // Runs the game until the countdown has run out.
    void Wait(double seconds) { frames.RunFor(seconds, 0.1); }

    std::unique_ptr<RemoteBalanceKeysInfo> keys;
    AdsSlot ads;
    std::unique_ptr<GiftController> gift;
};

TEST_F(GiftControllerTest, AppearsAfterItsIntervalIsTakenOnceAndIsNotSaved) {
    GiftController& controller = Make();
    std::vector<double> taken;
    const auto listening =
        controller.OnTakeGift().Subscribe([&](const Gift& value) { taken.push_back(value.Money->Amount()); });
    controller.Request();
    EXPECT_EQ(State(), GiftState::Pending) << "the button does nothing before a gift is offered";

    town->SetActive(true);
    frames.Frame();
    EXPECT_DOUBLE_EQ(Remaining(), 60) << "the countdown starts a frame after the town is shown";
    EXPECT_EQ(timeSlot.TryGet(GiftController::TimerId), nullptr) << "the countdown is not saved";
    Wait(30);
    EXPECT_EQ(State(), GiftState::Pending);
    // Together with the 30 s before, 62 s have passed, a little more than the interval of 60.
    Wait(32);
    ASSERT_EQ(State(), GiftState::Available);
    // The 20 taken from the generator is not counted: 80 × 2 × 1.5 = 240, while the net 60 would
    // give 180.
    EXPECT_DOUBLE_EQ(controller.Gift().Value().Money->Amount(), (50 + 30) * 2 * 1.5);

    controller.Request();
    EXPECT_EQ(State(), GiftState::Requested);
    const double before = Money();
    controller.Apply();
    controller.Apply();
    EXPECT_DOUBLE_EQ(Money() - before, 240) << "a gift is paid once";
    EXPECT_EQ(taken, std::vector<double>{240});
    EXPECT_EQ(State(), GiftState::Pending);

    // Nothing is on offer at this point, so declining changes no state.
    controller.Decline();
    frames.Frame();
    EXPECT_EQ(State(), GiftState::Pending);
    EXPECT_DOUBLE_EQ(Remaining(), 60) << "the next gift after the whole interval";
}

TEST_F(GiftControllerTest, TheDailyCapHoldsTheGiftBackAndRetriesEveryTenSeconds) {
    GiftController& controller = Make({{"loan_offer_mode", "1"}, {"loan_offer_cap", "2"}});
    town->SetActive(true);
    for (int take = 0; take < 2; ++take) {
        Wait(62);
        ASSERT_EQ(State(), GiftState::Available) << take;
        // Apply takes an available gift directly, without a Request before it, and the take counts
        // towards the cap.
        controller.Apply();
    }
    Wait(62);
    EXPECT_EQ(State(), GiftState::Pending) << "a third gift within 24 hours does not appear";
    // The third countdown ended about 2 s ago and was refused by the cap, so what remains is part
    // of a ten-second retry and not of a new minute.
    EXPECT_GT(Remaining(), 0);
    EXPECT_LE(Remaining(), 10);
}

TEST_F(GiftControllerTest, AnOfferSwitchedOffRemotelyStartsNoCountdown) {
    for (const char* mode : {"0", "off"}) {
        Make({{"loan_offer_mode", mode}});
        town->SetActive(true);
        frames.Frame();
        EXPECT_DOUBLE_EQ(Remaining(), -1) << mode;
        // Hidden again so that the next pass shows the town anew, with its own controller.
        town->SetActive(false);
    }
}

// TryAvailable asks and does not count; Update counts. The day runs from the first take: at 24
// hours the second take is just 23 hours old, yet both are forgotten. The boundary itself belongs
// to the new day, and the question asked there also removes the stale entry from the slot.
TEST(LimitedRewardsTest, CountsTakesWithinADayOfTheFirst) {
    AdsSlot slot;
    LimitedRewards limited(slot);
    const engine::DateTime start(2026, 3, 1, 12, 0, 0);
    EXPECT_TRUE(limited.TryAvailable("k", 2, start));
    limited.Update("k", start);
    limited.Update("k", start.AddHours(1));
    EXPECT_FALSE(limited.TryAvailable("k", 2, start.AddHours(23)));
    EXPECT_TRUE(limited.TryAvailable("k", 3, start.AddHours(23)));
    EXPECT_TRUE(limited.TryAvailable("k", 2, start.AddHours(24))) << "a day after the first take";
    EXPECT_TRUE(slot.LimitedRewarded.empty()) << "the stale count is dropped";
}

}  // namespace
}  // namespace bw
