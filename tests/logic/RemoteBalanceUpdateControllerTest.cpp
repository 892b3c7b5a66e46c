/*
 * Checks how the remote key revenue_interval becomes the soft income period held by TimeInfo. Each
 * case puts the key, or no key, into a small container together with the time and the slot, then
 * resolves the update controller, whose construction does the work. The container works on the
 * test's own TimeInfo, so the result is read from the local variable after the resolve.
 */
#include "logic/RemoteBalanceUpdateController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "support/LoopFixture.h"

using namespace bw;

namespace {

struct IntervalCase {
    const char* name;
    std::optional<std::string> revenueInterval;
    double periodSeconds;
};

class RemoteBalanceUpdateIncomePeriod : public testing::TestWithParam<IntervalCase> {};

// The remote configuration is applied at once here (it has no service to wait for), so the update runs
// while the controller is made.
TEST_P(RemoteBalanceUpdateIncomePeriod, RunsDuringConstructionWhenTheRemoteValuesAreApplied) {
    const IntervalCase& c = GetParam();
    engine::ScopedCapture log;
    test::LoopFixture frames;
    std::vector<KeyInfo> keyInfos;
    // A missing key is left out of the list, which is a different case from a key with an unusable
    // text.
    if (c.revenueInterval) keyInfos.emplace_back("revenue_interval", *c.revenueInterval);
    RemoteBalanceKeysInfo keys(std::move(keyInfos));
    TimeInfo time;
    time.SetSoftIntervalPeriod(10);  // 1200 s: what an absent key leaves
    RemoteBalanceSlot slot;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(keys);
    builder.RegisterInstance(time);
    builder.RegisterInstance(slot);
    builder.Register<RemoteBalanceController>([](engine::Container& c) {
        return std::make_shared<RemoteBalanceController>(c.Resolve<RemoteBalanceSlot>(),
                                                         c.Resolve<RemoteBalanceKeysInfo>(), c);
    });
    builder.Register<RemoteBalanceUpdateController>();
    // The scope is declared after the instances it works on, so it ends before them.
    auto scope = builder.Build("RemoteBalance", nullptr, &frames.loop);
    ASSERT_TRUE(scope->Resolve<RemoteBalanceController>().IsFetchComplete().Value());

    auto& update = scope->Resolve<RemoteBalanceUpdateController>();
    EXPECT_TRUE(update.IsFetchComplete().Value());
    EXPECT_DOUBLE_EQ(time.SoftIncomePeriod().TotalSeconds(), c.periodSeconds);
}

// One unit of the interval is 120 s, so "15" gives 15 × 120 = 1800. A text that is no number does
// not keep the earlier 1200 s but sets 3600.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteBalanceUpdateIncomePeriod,
                         testing::Values(IntervalCase{"Fifteen", "15", 1800},
                                         IntervalCase{"NotANumber", "x", 3600},
                                         IntervalCase{"Absent", std::nullopt, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
