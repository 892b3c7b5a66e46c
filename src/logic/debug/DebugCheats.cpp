/*
 * Fills the debug panel with four tabs of buttons when the scope starts. The money, time and saves
 * buttons act on services resolved in the constructor and run through a lifetime check, because
 * the panel can keep a button longer than this object lives. The SDK buttons use no member and go
 * to the plugin locator directly.
 */
#include "logic/debug/DebugCheats.h"

#include <string>

#include "core/trade/MoneyHard.h"
#include "core/trade/TradeController.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "foundation/persistence/Storage.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"

namespace bw {
namespace {

constexpr const char* LogContext = "DebugCheats";

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

DebugCheats::DebugCheats(engine::Container& container)
    : trade(container.Resolve<TradeController>()),
      storage(container.Resolve<Storage>()),
      loop(container.Resolve<engine::FrameLoop>()) {}

void DebugCheats::Start() {
    auto* suite = KorvenitGameplayTestSuite::Instance();
    // Without a test suite there is no panel, and the cheats are simply left out.
    if (!suite) return;
    AddMoneyTab(*suite);
    AddTimeTab(*suite);
    AddSavesTab(*suite);
    AddSdkTab(*suite);
}

void DebugCheats::AddMoneyTab(KorvenitGameplayTestSuite& suite) {
    suite.AddButton("Money", "Soft money +1000", WhileAlive([this] {
                        // The clinic's money is the shown location's root param, which its scene's trader
                        // keeps.
                        const MoneyParam gift(ParamIds::MoneySoft(), SoftMoneyGift);
                        // The gift is a local of the button's action, so the pointer is good for
                        // the length of this call.
                        trade.Earn(&gift, LogContext, TradeController::MethodObtaining::Free);
                    }));
    suite.AddButton("Money", "Hard money +100", WhileAlive([this] {
                        const MoneyHard gift(HardMoneyGift);
                        trade.Earn(&gift, LogContext, TradeController::MethodObtaining::Free);
                    }));
}

void DebugCheats::AddTimeTab(KorvenitGameplayTestSuite& suite) {
    // Scale 0 is titled "Pause the game" and 5 "Game speed x5". Scale and title are captured by
    // value, since the press comes long after the loop has moved on.
    for (const int scale : {0, 1, 2, 5, 10}) {
        const std::string title = scale == 0 ? "Pause the game" : "Game speed x" + std::to_string(scale);
        suite.AddButton("Time", title, WhileAlive([this, scale, title] {
                            loop.GetTime().SetTimeScale(scale);
                            engine::Log::Info(title, LogContext);
                        }));
    }
}

void DebugCheats::AddSavesTab(KorvenitGameplayTestSuite& suite) {
    suite.AddButton("Saves", "Save now", WhileAlive([this] {
                        storage.SaveNow();
                        engine::Log::Info("Saved the changed records", LogContext);
                    }));
}

void DebugCheats::AddSdkTab(KorvenitGameplayTestSuite& suite) {
    suite.AddButton("SDK", "Log the SDK's state", [] {
        // The plugin is asked at each press, so the log shows the state at that moment and not the
        // one at start-up.
        IKorvenit& sdk = KorvenitLocator::getPlugin();
        engine::Log::Info(
            "SDK initialized: " + YesNo(sdk.IsSdkInited()) + ", ads started: " + YesNo(sdk.IsAdsInited()) +
                ", interstitial loaded: " + YesNo(sdk.IsInterstitialLoaded()) + ", rewarded video loaded: " +
                YesNo(sdk.IsRewardedVideoLoaded()) + ", user ids: " + sdk.GetUserIds().value_or("none"),
            LogContext);
    });
    suite.AddButton("SDK", "Reset consent", [] { KorvenitLocator::getPlugin().ResetConsent(); });
}

}  // namespace bw
