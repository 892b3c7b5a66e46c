/*
 * Measures what keeping analytics properties in the save costs over sending them straight to the
 * SDK. Both benchmarks build the same PropertiesRun and make the same changes, one through the
 * bare facade with its totals in an array, the other through the analytics controller. After the
 * timed loop each checks the number of recorded calls and the final value in both services, so a
 * run that dropped changes is reported as an error and not as a fast time. main then compares the
 * two times.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeController.h"
#include "core/trade/TradeFixture.h"
#include "data/economy/PurchasesSlot.h"
#include "engine/net/HttpClient.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/analytics/AnalyticsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/analytics/AnalyticsFactory.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/MorvalithAnalitycs.h"
#include "support/RatioCheck.h"

namespace {

using namespace bw;

// With 10,000 changes over 100 names, each name changes 100 times in one iteration.
constexpr int Names = 100;
constexpr int Changes = 10000;

// Counts what Amplitude's client records and keeps the last call, as a recording sink would without
// growing over the run.
class CountingSink final : public platform::AnalyticsSink {
public:
    // Goes up from the set-up calls on, so the benchmarks compare differences and not the total.
    size_t calls = 0;
    nlohmann::ordered_json last;

    void Record(std::string_view, const nlohmann::ordered_json& call) override {
        ++calls;
        last = call;
    }
};

// The SDK object over the real analytics router, with Amplitude and Morvalith started for a player who
// allowed personalised data, and the analytics controller over it, as the game composes it: the clock
// (its time server is a closed local port, so it never synchronizes), the trade and the ads service.
class PropertiesRun final : public test::AnalyticsContent, public test::SdkFixture {
public:
    // Bases are built in the order of the class's list, so the content folder exists by the time
    // its path goes to the SDK fixture. The services are provided before the plugin is made,
    // because the SDK looks them up among the world's services.
    PropertiesRun()
        : test::AnalyticsContent(nlohmann::json::object()), test::SdkFixture(content.Path().string()) {
        provided.push_back(world.Services().Provide(preferences));
        provided.push_back(world.Services().Provide(flags));
        provided.push_back(world.Services().Provide(amplitude));
        provided.push_back(world.Services().Provide(firebase));
        provided.push_back(world.Services().Provide(adjust));
        provided.push_back(world.Services().Provide(facebook));
        KorvenitPlugin& plugin = MakePlugin();
        bool settled = false;
        // Subscribed before the first frame, so the closing of the privacy dialog isn't missed.
        // The wait ends at that event or after 10 frames, whichever comes first.
        auto subscription =
            KorvenitLocator::UserPrivacyData().OnPrivacyDialogClose().Subscribe([&] { settled = true; });
        for (int i = 0; i < 10 && !settled; ++i) Frame();
        // Gives the consent directly to the router; the frame after it lets the services act on it
        // before the controller is built.
        if (auto* router = plugin.Object().GetComponent<IAnalyticsRouter>()) router->SetValues(true);
        Frame();

        AnalyticsController::ResetProcessStartForTests();
        timeInfo.UseServices("http://127.0.0.1:1");
        time = std::make_unique<TimeController>(timeInfo, timeSlot, http, frames.loop);
        trade = std::make_unique<test::TradeScope>(tradeInfo, tradeSlot);
        purchaser = std::make_unique<Purchaser>(purchases, nullptr, nullptr);
        ads = std::make_unique<AdsController>(adsInfo, adsSlot, *purchaser, frames.loop.GetTime(),
                                              KorvenitLocator::getPlugin());
        analytics = std::make_unique<AnalyticsController>(info, slot, *time, trade->Trade(), *ads,
                                                          KorvenitLocator::getPlugin(), false);
        // The names are built here so that the timed loops don't pay for making strings.
        for (int i = 0; i < Names; ++i) names[static_cast<size_t>(i)] = "bench_property_" + std::to_string(i);
    }
    // Takes the controllers down in the reverse of the order they were built in, since the
    // analytics controller was given the clock, the trade and the ads, and the ads controller the
    // purchaser. The last frame, with no time passing, runs while the world and the services still
    // exist.
    ~PropertiesRun() override {
        analytics.reset();
        ads.reset();
        purchaser.reset();
        trade.reset();
        time.reset();
        frames.Frame(0);
    }

    // Overrides the fixture's test entry with nothing, as the benchmarks drive the object
    // themselves.
    void TestBody() override {}

    IKorvenit& Sdk() { return KorvenitLocator::getPlugin(); }
    // Whether both services took the property `name` with `value`.
    bool BothHave(const std::string& name, double value) {
        // Looks at the most recent recorded call only, so it holds just for the property changed
        // last. value() throws on a JSON null, so something must have been recorded; the callers
        // compare the call count first, and || skips this check when it is off. Exact comparison
        // works because the totals are small whole numbers, which a double holds exactly.
        const bool amplitudeHas =
            sink.last.value("name", "") == name && sink.last.value("value", 0.0) == value;
        const auto& morvalith =
            dynamic_cast<MorvalithAnalitycs&>(AnalyticsFactory::GetWrapperFor(AnalyticsNetwork::Morvalith));
        for (const auto& tuple : morvalith.UserProperties()) {
            if (tuple.key == name) return amplitudeHas && tuple.doubleValue == value;
        }
        return false;
    }

    // Declared ahead of the services that are given it, so it outlives them.
    CountingSink sink;
    engine::Preferences preferences{engine::Preferences::FileIn(data.Path())};
    platform::FirebaseAnalytics flags;
    platform::AmplitudeClient amplitude{sink};
    platform::FirebaseApp firebase{sink};
    platform::AdjustSdk adjust{sink};
    platform::FacebookSdk facebook{&sink};
    // Comes after the services, so these subscriptions are released before the objects they
    // provide are destroyed.
    std::vector<engine::Subscription> provided;

    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    std::unique_ptr<TimeController> time;
    TradeInfo tradeInfo;
    TradeSlot tradeSlot;
    std::unique_ptr<test::TradeScope> trade;
    AdsInfo adsInfo;
    AdsSlot adsSlot;
    PurchasesSlot purchases;
    std::unique_ptr<Purchaser> purchaser;
    std::unique_ptr<AdsController> ads;
    AnalyticsInfo info;
    AnalyticsSlot slot;
    std::unique_ptr<AnalyticsController> analytics;
    std::array<std::string, Names> names;
};

// The baseline: the facade calls the controller makes for the same changes, with the values kept in a
// plain array.
void BM_BareFacadeCalls10k(benchmark::State& state) {
    PropertiesRun run;
    IKorvenit& sdk = run.Sdk();
    std::array<double, Names> values{};
    const size_t before = run.sink.calls;
    for (auto _ : state) {
        for (int i = 0; i < Changes; ++i) {
            // The last change, i = 9999, falls on name 99, which is why the check below uses the
            // last name. After one iteration its value is 100, after two 200.
            const size_t at = static_cast<size_t>(i % Names);
            values[at] += 1;
            const JsonValue value(values[at]);
            sdk.SetUserProperty(run.names[at], value, AnalyticsNetwork::Amplitude);
            sdk.SetUserProperty(run.names[at], value, AnalyticsNetwork::Morvalith);
        }
    }
    // One recorded call is expected per change, although each change goes to two services: the
    // Morvalith value isn't counted by the sink but read back in BothHave. Three iterations give
    // 30,000.
    const size_t expected = static_cast<size_t>(state.iterations()) * Changes;
    if (run.sink.calls - before != expected || !run.BothHave(run.names[Names - 1], values[Names - 1]))
        state.SkipWithError("the services did not take every change");
}

// The stored properties: each Add keeps the value in the save's slot and pushes it to both services.
void BM_StoredPropertyAdd10k(benchmark::State& state) {
    PropertiesRun run;
    const size_t before = run.sink.calls;
    for (auto _ : state) {
        // Adding 1 each time makes the same running totals as the baseline's array, so both sides
        // send equal values.
        for (int i = 0; i < Changes; ++i) run.analytics->Add(run.names[static_cast<size_t>(i % Names)], 1);
    }
    const size_t expected = static_cast<size_t>(state.iterations()) * Changes;
    const std::string& lastName = run.names[Names - 1];
    // The expected value comes from the controller itself, so this checks that what it stores is
    // also what the services got.
    if (run.sink.calls - before != expected || !run.BothHave(lastName, run.analytics->Get(lastName)))
        state.SkipWithError("the services did not take every change");
}

}  // namespace

BENCHMARK(BM_BareFacadeCalls10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredPropertyAdd10k)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The names must match the registered benchmarks. The bound is 2.0 times the baseline: if the
    // bare calls took 5 ms, the stored ones could take 10 ms.
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_StoredPropertyAdd10k", "BM_BareFacadeCalls10k", 2.0}});
}
