/*
 * Checks what AdsSlot and AnalyticsSlot drop at a reset, and how the entry of a limited reward
 * lives. The first test runs both slots through priorities around two borders; the second leads
 * one key through counting, restart and removal with fixed times.
 */
#include "data/economy/AdsSlot.h"

#include <gtest/gtest.h>

#include "data/AnalyticsSlot.h"

namespace bw {
namespace {

// A user's reset turns the ads' bypasses off but keeps the limited rewards' counts; the analytics start
// over only at the company's reset.
TEST(SlotResets, TheAdsAndTheAnalyticsResetFromTheirOwnPriorities) {
    struct Case {
        int32_t priority;
        bool bypassesCleared;
        bool analyticsCleared;
    };
    // The priorities stand on both sides of the two borders: -1 and 0 for the bypasses, 4095 and
    // 4096 for the analytics. The slots are built anew in each pass, so no case sees the reset of
    // an earlier one.
    for (const Case c : {Case{-4096, false, false}, Case{-1, false, false}, Case{0, true, false},
                         Case{4095, true, false}, Case{4096, true, true}}) {
        SCOPED_TRACE(c.priority);
        AdsSlot ads;
        ads.BypassRewarded.SetValue(true);
        ads.BypassInterstitial.SetValue(true);
        ads.UpdateLimit("loan_offer_cap", engine::DateTime::UnixEpoch());
        ads.Reset(static_cast<DataPriority>(c.priority));
        EXPECT_EQ(ads.BypassRewarded.Value(), !c.bypassesCleared);
        EXPECT_EQ(ads.BypassInterstitial.Value(), !c.bypassesCleared);
        EXPECT_EQ(ads.LimitedRewarded.at("loan_offer_cap").count, 1);

        AnalyticsSlot analytics;
        analytics.sessionsCount.SetValue(3);
        analytics.numbers.Get("p", true)->SetValue(2);
        analytics.Reset(static_cast<DataPriority>(c.priority));
        EXPECT_EQ(analytics.sessionsCount.Value() == 0, c.analyticsCleared);
        EXPECT_EQ(analytics.numbers.Count() == 0, c.analyticsCleared);
    }
}

TEST(SlotResets, ALimitStartsOverOrGoes) {
    AdsSlot ads;
    const engine::DateTime start = engine::DateTime::UnixEpoch();
    ads.ResetLimit("gift", start);
    EXPECT_FALSE(ads.LimitedRewarded.contains("gift")) << "an uncounted key stays uncounted";
    ads.UpdateLimit("gift", start);
    // Counting again an hour later raises the count to 2 but leaves first at the start, so later
    // use does not move the window.
    ads.UpdateLimit("gift", start + engine::TimeSpan::FromHours(1));
    EXPECT_EQ(ads.LimitedRewarded.at("gift").count, 2);
    EXPECT_EQ(ads.LimitedRewarded.at("gift").first, start);
    // A restart keeps the entry: the count drops to 0 and first moves to the given time.
    ads.ResetLimit("gift", start + engine::TimeSpan::FromHours(2));
    EXPECT_EQ(ads.LimitedRewarded.at("gift").count, 0);
    EXPECT_EQ(ads.LimitedRewarded.at("gift").first, start + engine::TimeSpan::FromHours(2));
    ads.RemoveLimit("gift");
    EXPECT_FALSE(ads.LimitedRewarded.contains("gift"));
}

}  // namespace
}  // namespace bw
