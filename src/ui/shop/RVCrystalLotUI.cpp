/*
 * Turns a remotely set crystal count into a tile that pays out after a rewarded video and then
 * waits out a cooldown. Start lets Init read the remote numbers before anything is registered;
 * afterwards the button's trade event drives Trade, and the timer's remaining time drives
 * UpdateTimer. The two meet in the timer: Trade sets it, and its reports swap the button for the
 * timer block. OnDestroy withdraws both registrations.
 */
#include "ui/shop/RVCrystalLotUI.h"

#include <charconv>
#include <cstdio>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/TimeController.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

// The key's whole value as an integer; 0 when it is not one.
int IntegerOf(const KeyInfo& key) {
    const std::string& text = key.Value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12" gives 12, while "12.5" stops at the point and
    // gives 0, as do an empty value and a number too large for int.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string Replaced(std::string text, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

// "01:04:05": whole hours (beyond a day too), minutes and seconds, two digits each.
std::string Clock(engine::TimeSpan remaining) {
    // A negative remainder counts as zero, and the division drops fractions of a second. 3845
    // seconds become 3845 / 3600 = 1, 64 % 60 = 4 and 3845 % 60 = 5, so "01:04:05".
    const long long seconds =
        remaining.Ticks() > 0 ? remaining.Ticks() / engine::TimeSpan::TicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace

void RVCrystalLotUI::Fields(engine::FieldVisitor& v) {
    v("crystalCountText", crystalCountText);
    v("tradeButton", tradeButton);
    v("timerText", timerText);
    v("timerBlock", timerBlock);
    v("format", format);
    v("rewardSource", rewardSource);
    v("timerKey", timerKey);
}

void RVCrystalLotUI::Inject(engine::Container& container) {
    trade = container.TryResolve<TradeController>();
    keysInfo = container.TryResolve<RemoteBalanceKeysInfo>();
    time = container.TryResolve<TimeController>();
    scopeLife = container.Life();
}

void RVCrystalLotUI::Start() {
    if (!Init()) return;
    // Fetched before the timer is listened to, because UpdateTimer builds its text from it.
    localisedTimer = Localizator::Get(timerKey);
    if (TradeButton* button = tradeButton.Get() ? tradeButton.Get()->Get() : nullptr) {
        traded = button->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { Trade(price, success); });
    }
    // The flag records that a registration exists. Its key is made of the method and this object,
    // so OnDestroy can name the same registration without keeping the listener.
    if (time && scopeLife.IsAlive()) {
        listening = true;
        time->ListenTimerRemain(
            TimerId,
            TimeController::RemainReaction(ListenerKey::Of<&RVCrystalLotUI::UpdateTimer>(this), life.Ref(),
                                           [this](engine::TimeSpan left) { UpdateTimer(left); }),
            true);
    }
    if (engine::UiText* count = crystalCountText.Get(); count && count->Get())
        count->Get()->SetText(Replaced(format, std::to_string(crystalCount)));
}

// A missing key, an unreadable value and a plain 0 all leave the count at 0, and the tile is then
// destroyed before Start subscribes to anything. A missing interval is no failure: it stays 0, and
// Trade starts no cooldown.
bool RVCrystalLotUI::Init() {
    KeyInfo* key = nullptr;
    if (keysInfo && keysInfo->TryGet(CountKey, key) && key) crystalCount = IntegerOf(*key);
    if (crystalCount == 0) {
        GetWorld().Destroy(Object());
        return false;
    }
    if (keysInfo && keysInfo->TryGet(IntervalKey, key) && key) interval = IntegerOf(*key);
    return true;
}

void RVCrystalLotUI::OnDestroy() {
    traded = {};
    // The controller is a raw pointer, so it is called only while the container's life lasts.
    if (listening && time && scopeLife.IsAlive())
        time->ForgetTimerRemain(TimerId, ListenerKey::Of<&RVCrystalLotUI::UpdateTimer>(this));
    listening = false;
    life.End();
}

void RVCrystalLotUI::Trade(const IMoney* price, bool success) {
    // The button may report other kinds of money; only a successful trade priced in MoneyAds pays.
    // A null price fails the cast and ends here too.
    if (!success || !dynamic_cast<const MoneyAds*>(price) || !trade) return;
    const MoneyHard crystals(crystalCount);
    trade->Earn(&crystals, rewardSource, TradeController::MethodObtaining::RV);
    // A running cooldown stays as it is.
    if (interval > 0 && time)
        time->SetTimer(TimerId, engine::TimeSpan::FromSeconds(interval), true, TimerOverride::None);
}

void RVCrystalLotUI::UpdateTimer(engine::TimeSpan remaining) {
    engine::UiText* text = timerText.Get();
    if (!text) return;
    // Button and block are shown in turn, never together. The test uses ticks while Clock cuts to
    // whole seconds, so with half a second left the block still shows "00:00:00".
    const bool running = remaining.Ticks() > 0;
    // The block first: a text below an object never shown has no widget yet.
    if (engine::SceneObject* block = timerBlock.Get()) block->SetActive(running);
    if (UiTradeButton* button = tradeButton.Get()) button->Object().SetActive(!running);
    if (text->Get()) text->Get()->SetText(Replaced(localisedTimer, Clock(remaining)));
}

}  // namespace bw
