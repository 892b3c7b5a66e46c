/*
 * Base fixture that builds the services the analytics depend on, starts the controller and takes
 * everything down again. Begin creates clock, trade, purchaser, ads and analytics in that order,
 * since later ones take references to earlier ones, and End frees them in reverse. Settings and
 * slots belong to the fixture, so they outlast End, and a second Begin acts as a new controller
 * over the same saved data.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/time/TimeController.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeFixture.h"
#include "data/economy/PurchasesSlot.h"
#include "engine/net/HttpClient.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/analytics/AnalyticsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/analytics/AmplitudeAnalytics.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "support/TestServices.h"

namespace bw::test {

// One run of the analytics over the SDK object (its router writes down every call), the game clock
// synchronized with the local time server, the trade and the ads service.
class AnalyticsRun : public AnalyticsFixture {
protected:
    // The process start is remembered outside the controller, so it is reset or an earlier test
    // would suppress the app start. With the ratio of 60, three seconds add 3/60 = 0.05 to the
    // lifetime.
    AnalyticsRun() {
        AnalyticsController::ResetProcessStartForTests();
        info.propAppLifeTimeUnitRatio = 60;
        info.logPropMoneySpend = true;
        timeInfo.UseServices(services.Url(""));
        services.SwitchReply("/timestamp.php", {{"status", "200"}, {"body", "86400"}});
    }
    ~AnalyticsRun() override {
        End();
        frames.Frame(0);
    }

    // The wait runs frames because the client is given the main thread of their scheduler; zero
    // length keeps game time still. It lasts at most 20 seconds of real time, then the run goes on
    // either way.
    void Begin(bool synchronize = true) {
        time = std::make_unique<TimeController>(timeInfo, timeSlot, http, frames.loop);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (synchronize && !time->IsSynchronized() && std::chrono::steady_clock::now() < deadline) {
            frames.Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        trade = std::make_unique<TradeScope>(tradeInfo, tradeSlot);
        purchaser = std::make_unique<Purchaser>(purchases, nullptr, nullptr);
        ads = std::make_unique<AdsController>(adsInfo, adsSlot, *purchaser, frames.loop.GetTime(),
                                              KorvenitLocator::getPlugin());
        analytics = std::make_unique<AnalyticsController>(info, slot, *time, trade->Trade(), *ads,
                                                          KorvenitLocator::getPlugin(), false);
        analytics->Init(*purchaser);
        // End cancels the former source, so a second Begin needs a new one, or its start would get
        // a cancelled token.
        cancellation = engine::CancellationSource();
        analytics->StartAsync(cancellation.Token()).Forget();
        frames.Frame(0);
    }
    // Cancels the running start before the objects it uses are freed.
    void End() {
        cancellation.Cancel();
        analytics.reset();
        ads.reset();
        purchaser.reset();
        trade.reset();
        time.reset();
    }
    // Compares whole strings, so a call ending in "0" is not mixed up with the same call ending in
    // "10".
    size_t CountOf(const std::string& call) const {
        return std::count(router->calls.begin(), router->calls.end(), call);
    }
    void SpendHard(int amount) {
        MoneyHard price(amount);
        trade->Trade().Pay(&price);
    }

    TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    std::unique_ptr<TimeController> time;
    TradeInfo tradeInfo;
    TradeSlot tradeSlot;
    std::unique_ptr<TradeScope> trade;
    AdsInfo adsInfo;
    AdsSlot adsSlot;
    PurchasesSlot purchases;
    std::unique_ptr<Purchaser> purchaser;
    std::unique_ptr<AdsController> ads;
    AnalyticsInfo info;
    AnalyticsSlot slot;
    std::unique_ptr<AnalyticsController> analytics;
    engine::CancellationSource cancellation;
};

}  // namespace bw::test
