/*
 * Shows the reward gathered while the player was away, lets them trade for a multiplier, and pays
 * out when the screen is hidden. BankButton opens the screen and follows the bank's reward for its
 * own visibility. BankModal redraws from SetReward on each change of the reward or the bank's
 * duration. A successful trade stores its multiplier in the shared payout state, which the hidden
 * listener holds as well, so the payout can run after the component has gone.
 */
#include "ui/shop/BankModal.h"

#include <cmath>
#include <cstdio>

#include "core/messages/IMessageSender.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/rewards/IRewardedVideoBypass.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/messages/GameMessage.h"
#include "data/modules/StyleInfo.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/extensions/TimeExtensions.h"
#include "framework/extensions/To.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizeText.h"
#include "logic/economy/BankController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

// The tolerance for multipliers: one closer than this to 1 counts as not multiplied, and a
// button's multiplier below it counts as zero.
constexpr double Epsilon = 0.000244140625;

// The key's value as a whole number: 0 when absent or unparsable.
std::optional<int> KeyValue(const RemoteBalanceKeysInfo* keys, const char* name) {
    KeyInfo* key = nullptr;
    // A missing config or key gives no value, which callers take as "leave things as they are". A
    // key that is present but does not parse gives 0.
    if (!keys || !keys->TryGet(name, key) || !key) return std::nullopt;
    return To::Int(key->Value()).value_or(0);
}

// Six hex digits without alpha: (1, 0.5, 0) gives "FF8000", since 127.5 rounds to 128. The clamp
// keeps each channel to two digits, so the text and its terminator fit the buffer.
std::string Hex(const engine::Color& colour) {
    const auto channel = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof(text), "%02X%02X%02X", channel(colour.r), channel(colour.g),
                  channel(colour.b));
    return text;
}

// "+0;-0;0": a sign before a whole number above or below zero.
std::string Signed(double value) {
    // The sign is chosen after rounding: 2.5 gives "+3", while 0.4 and -0.4 both give "0" without
    // a sign.
    const long long whole = std::llround(value);
    if (whole > 0) return "+" + std::to_string(whole);
    return std::to_string(whole);
}

void Paint(engine::UiText* label, const std::string& text, const engine::Color& colour) {
    if (!label) return;
    // The colour is kept on the component even when it has no text widget yet, and is copied to
    // the widget when there is one.
    label->color = colour;
    if (engine::Text* widget = label->Get()) widget->color = colour;
    ClinicTexts::Write(label, text);
}

void Activate(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* target = object.Get()) target->SetActive(active);
}

void SetSlider(const engine::Handle<UiSlider>& slider, double value) {
    if (engine::Slider* bar = slider.Get() ? slider.Get()->Get() : nullptr) {
        // The bar always runs from 0 to 1, so callers pass a share of the whole, not minutes.
        bar->SetRange(0, 1);
        bar->SetValue(static_cast<float>(value));
    }
}

TradeButton* TradeOf(const MultiplyButton& entry) {
    return entry.button.Get() ? entry.button.Get()->Get() : nullptr;
}

}  // namespace

void MultiplyButton::Fields(engine::FieldVisitor& v) {
    v("button", button);
    v("multiplier", multiplier);
}

void BankButton::Inject(engine::Container& container) {
    bank = container.TryResolve<BankController>();
    modals = container.TryResolve<IModalsController>();
}

void BankButton::Start() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    auto* button = element ? element->Node().GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The modals controller is tested at the click, so the button can be shown without one and
    // then does nothing.
    click = button->OnClick.Connect([this] {
        if (modals) modals->Show<BankModal>();
    });
    // Without a bank there is nothing to wait for.
    if (!bank) {
        Object().SetActive(false);
        return;
    }
    changed = bank->Reward().OnChanged().Subscribe([this](const BankReward& reward) { SetReward(reward); });
    // Applies the current reward at once; the subscription above serves the later changes.
    SetReward(bank->Reward().Value());
}

void BankButton::OnDestroy() {
    click = {};
    changed = {};
}

void BankButton::SetReward(const BankReward& reward) {
    // The button shows only while there is a reward whose absence is not yet verified; once
    // verified, it hides.
    Object().SetActive(reward.IsAny() && !reward.Absence.IsVerified);
}

void BankModal::Fields(engine::FieldVisitor& v) {
    v("positiveSlider", positiveSlider);
    v("negativeSlider", negativeSlider);
    v("fillPositiveSlider", fillPositiveSlider);
    v("greenSliderTile", greenSliderTile);
    v("redSliderTile", redSliderTile);
    v("playerAbsenceSpent", playerAbsenceSpent);
    v("durationLabel", durationLabel);
    v("rewardSoftLabel", rewardSoftLabel);
    v("rewardUnitsLabel", rewardUnitsLabel);
    v("multipliedLabel", multipliedLabel);
    v("bottomOfferPanel", bottomOfferPanel);
    v("negativeRewardLabel", negativeRewardLabel);
    v("negativeHintUI", negativeHintUI);
    v("multipliedUI", multipliedUI);
    v("unverifiedUI", unverifiedUI);
    v("rewardUnitsGroup", rewardUnitsGroup);
    v("neutralRewardTextColor", neutralRewardTextColor);
    v("positiveIncome", positiveIncome);
    v("negativeIncome", negativeIncome);
    v("multiplyButtons", multiplyButtons);
    v("rewardUIEffects", rewardUIEffects);
}

void BankModal::Inject(engine::Container& container) {
    modal = container.TryResolve<IModal>();
    styleInfo = container.TryResolve<StyleInfo>();
    paramsInfo = container.TryResolve<ParamsInfo>();
    ads = container.TryResolve<IRewardedVideoBypass>();
    remoteBalanceConfig = container.TryResolve<RemoteBalanceKeysInfo>();
    state->bank = container.TryResolve<BankController>();
    state->messages = container.TryResolve<IMessageSender<GameMessage>>();
    // The payout holds plain pointers to services of this container, so it also keeps the
    // container's life to test before using them.
    state->scopeLife = container.Life();
}

void BankModal::Start() {
    // The payout gets its own copies of what it needs, since it must not reach back into this
    // component after the screen ends.
    state->effects = rewardUIEffects;
    state->positiveIncome = positiveIncome;
    state->negativeIncome = negativeIncome;
    // The trade buttons are prepared even without a bank; the subscriptions and the first drawing
    // below need one.
    for (MultiplyButton& entry : multiplyButtons) PrepareButton(entry);
    if (!state->bank) return;
    BankController* bank = state->bank;
    subscriptions.push_back(
        bank->Reward().OnChanged().Subscribe([this](const BankReward& reward) { SetReward(reward); }));
    if (ParamAccumulator* duration = bank->BankDuration()) {
        subscriptions.push_back(duration->OnChanged().Subscribe(
            [this, bank](const double&) { SetReward(bank->Reward().Value()); }));
    }
    if (modal) {
        // The payout, not the component: the screen may be ending when the hidden listener runs.
        modal->ListenHidden(Listener<>([payout = state] { payout->Apply(); }));
    }
    SetReward(bank->Reward().Value());
}

void BankModal::OnDestroy() {
    subscriptions.clear();
}

void BankModal::PrepareButton(MultiplyButton& entry) {
    TradeButton* trade = TradeOf(entry);
    if (!trade) return;
    // The multiplier is written without decimals, so 2 appears as "2". It fills argument 1;
    // argument 0 is set below for buttons paid by an advert.
    if (LocalizeText* label = trade->MoneyLabel())
        label->SetArgument(1, engine::FormatArg(engine::CompositeFormat::Format("{0:F0}", entry.multiplier)),
                           2);
    if (dynamic_cast<const MoneyAds*>(trade->Money())) {
        const bool bypass = ads && ads->IsRewardedVideoBypass().Value();
        if (LocalizeText* label = trade->MoneyLabel())
            label->SetArgument(0, engine::FormatArg(std::string(bypass ? "AdsBypass" : "Ads")), 2);
    } else if (dynamic_cast<const MoneyHard*>(trade->Money())) {
        // A remote price replaces the authored one; without the key the button keeps the price it
        // came with.
        if (const std::optional<int> price = KeyValue(remoteBalanceConfig, CrystalPriceKey))
            trade->SetMoney(std::make_unique<MoneyHard>(*price));
    }
    // Copied so that the handler does not refer to the entry in the list.
    const float multiplier = entry.multiplier;
    subscriptions.push_back(trade->OnTraded().Subscribe([this, multiplier](const IMoney*, bool success) {
        if (success) SetMultiplier(multiplier);
    }));
}

// Redraws the whole screen from a reward and the stored multiplier. It pays nothing out and can
// run any number of times.
void BankModal::SetReward(const BankReward& reward) {
    const float m = state->multiplier;
    const ParamInfo* soft = nullptr;
    if (paramsInfo) paramsInfo->TryGet(ParamIds::MoneySoft(), soft);
    if (engine::UiText* label = durationLabel.Get()) {
        ParamAccumulator* duration = state->bank ? state->bank->BankDuration() : nullptr;
        if (duration && duration->Info())
            ClinicTexts::Write(label, duration->Info()->FormatValue(duration->Value(), true));
    }
    double amount = 0;
    if (reward.Money) {
        for (const auto& money : *reward.Money) {
            const auto* param = dynamic_cast<const MoneyParam*>(money.get());
            if (param && param->Id() == ParamIds::MoneySoft()) {
                // Only the first soft money entry is shown, with the multiplier applied: 100 at a
                // multiplier of 2 shows as 200.
                amount = param->Amount() * m;
                break;
            }
        }
    }
    const engine::Color positive = styleInfo ? styleInfo->darkPositiveTextColor : engine::Color::White();
    const engine::Color negative = styleInfo ? styleInfo->darkNegativeTextColor : engine::Color::White();
    const engine::Color rewardColour = amount == 0  ? neutralRewardTextColor
                                       : amount > 0 ? positive
                                                    : negative;

    // The real absence is capped at the bar's full length. The counted time is compared with that
    // capped value, so time beyond the cap does not turn the bar red.
    const double u = std::min(reward.Absence.DurationUnclamped.TotalMinutes(), MaxMinutes);
    const double c = reward.Absence.Duration.TotalMinutes();
    // With 300 minutes away, 120 counted and a cap above both, this is false: the red tile is used
    // and the negative bar reaches further than the positive one.
    const bool counted = c >= u;
    if (engine::UiImage* fill = fillPositiveSlider.Get())
        fill->SetSprite(counted ? greenSliderTile : redSliderTile);
    Activate(negativeRewardLabel, amount < 0);
    // An amount of exactly zero shows this panel too, although the negative label and hint stay
    // hidden.
    Activate(bottomOfferPanel, amount <= 0);
    if (engine::UiText* label = playerAbsenceSpent.Get())
        ClinicTexts::Write(label, AbsenceText(reward, counted ? positive : negative));
    SetSlider(positiveSlider, c / MaxMinutes);
    SetSlider(negativeSlider, u / MaxMinutes);
    Paint(rewardSoftLabel.Get(), SoftText(amount), rewardColour);
    int64_t units = 0;
    if (reward.UnitExitsCount) {
        // Units are summed over all kinds, and the multiplier does not touch them.
        for (const auto& [unit, count] : *reward.UnitExitsCount) units += count;
    }
    Paint(rewardUnitsLabel.Get(), UnitsText(units), units <= 0 ? neutralRewardTextColor : positive);
    Activate(negativeHintUI, amount < 0);
    Activate(unverifiedUI, !reward.Absence.IsVerified);
    const bool unmultiplied = std::abs(m - 1) < Epsilon;
    for (const MultiplyButton& entry : multiplyButtons) {
        UiTradeButton* button = entry.button.Get();
        if (!button) continue;
        const bool cancels = entry.multiplier < Epsilon;
        // Buttons show only before a multiplier is chosen. With a loss just those with a zero
        // multiplier appear, which cancel it; with a gain or zero just the others do.
        button->Object().SetActive(unmultiplied && cancels == (amount < 0));
        if (TradeButton* trade = button->Get()) trade->SetIsInteractable(reward.Absence.IsVerified);
    }
    // This must follow the loop, which has just switched buttons on again; the mode can only hide
    // some of them.
    CheckButtonMode();
    Activate(multipliedUI, std::abs(m - 1) > Epsilon);
}

std::string BankModal::AbsenceText(const BankReward& reward, const engine::Color& colour) const {
    const engine::TimeSpan away = reward.Absence.DurationUnclamped;
    // Part seconds round up, so 59.2 seconds becomes 60. The seconds flag below is taken from the
    // unrounded time and stays set in that case.
    const engine::TimeSpan rounded = engine::TimeSpan::FromSeconds(std::ceil(away.TotalSeconds()));
    const bool seconds = away.TotalMinutes() < 1;
    // The colour tag stays open: the duration is the text's end.
    return Localizator::Get(PlayerAbsenceKey) + " <color=#" + Hex(colour) + ">" +
           TimeExtensions::ToLocalized(rounded, false, seconds);
}

std::string BankModal::SoftText(double amount) const {
    const ParamInfo* soft = nullptr;
    // Without the param's info the amount is shown as a bare signed whole number, so 12.6 becomes
    // "+13".
    if (!paramsInfo || !paramsInfo->TryGet(ParamIds::MoneySoft(), soft) || !soft) return Signed(amount);
    return soft->GetIcon() + " " + (amount > 0 ? "+" : "") + soft->FormatValue(amount, false);
}

std::string BankModal::UnitsText(int64_t count) const {
    std::string text = Signed(static_cast<double>(count));
    if (!rewardUnitsGroup || !paramsInfo) return text;
    const std::vector<const ParamId*> exits = rewardUnitsGroup->GetExitsCountParamIds(true);
    const ParamInfo* info = nullptr;
    // The icon is that of the first exit param. If there is none, or it has no info or icon, the
    // count stands alone.
    if (exits.empty() || !paramsInfo->TryGet(exits.front(), info) || !info || info->Icon().empty())
        return text;
    return "<sprite name=" + info->Icon() + "_dark> " + text;
}

void BankModal::CheckButtonMode() {
    const std::optional<int> mode = KeyValue(remoteBalanceConfig, ButtonModeKey);
    if (!mode || (*mode != 2 && *mode != 3)) return;
    for (const MultiplyButton& entry : multiplyButtons) {
        TradeButton* trade = TradeOf(entry);
        if (!trade) continue;
        // Mode 2 hides the buttons paid by adverts and mode 3 those paid with hard money. Any
        // other value, or no key, leaves the buttons as SetReward put them.
        const bool hidden = *mode == 2 ? dynamic_cast<const MoneyAds*>(trade->Money()) != nullptr
                                       : dynamic_cast<const MoneyHard*>(trade->Money()) != nullptr;
        if (hidden) entry.button.Get()->Object().SetActive(false);
    }
}

void BankModal::SetMultiplier(float value) {
    // Stored before the screen is hidden, because the hidden listener reads the multiplier from
    // this state.
    state->multiplier = value;
    engine::UiText* label = multipliedLabel.Get();
    // A non-zero multiplier fills the label, such as "x2" for 2, and closes the screen, which
    // leads to the payout.
    if (label && value != 0) {
        if (LocalizeText* text = ClinicTexts::Of(label)) {
            const std::string shown =
                value > 0 ? engine::CompositeFormat::Format("x{0:F0}", value) : std::string();
            text->SetArgument(0, engine::FormatArg(shown));
        }
        if (modal) modal->Hide();
        return;
    }
    // A zero multiplier keeps the screen open: the label becomes the continue text and the trade
    // buttons go away. The payout then waits until the screen is hidden.
    if (label) ClinicTexts::Localize(label, ContinueGameKey);
    for (const MultiplyButton& entry : multiplyButtons) {
        if (UiTradeButton* button = entry.button.Get()) button->Object().SetActive(false);
    }
    // Redrawn with the new multiplier: a loss of 50 times 0 is 0, so the negative label and hint
    // disappear.
    if (state->bank) SetReward(state->bank->Reward().Value());
}

void BankModal::Payout::Apply() const {
    // The scope's life is tested before the bank is used, since the pointer alone does not tell
    // whether the bank still exists.
    if (!bank || !scopeLife.IsAlive()) return;
    // A copy, so the loop keeps its own reward value even if the bank's changes while effects and
    // messages go out.
    const BankReward reward = bank->Reward().Value();
    // An unverified absence ends here: no effects, no messages, and the bank is not told to apply
    // anything.
    if (!reward.Absence.IsVerified) return;
    if (reward.Money) {
        for (const auto& money : *reward.Money) {
            if (!money) continue;
            // The effect gets the unscaled money and the multiplier separately, while the message
            // below carries the product. The effect is also asked for at a multiplier of 0, which
            // sends no message.
            if (RewardUIEffects* shown = effects.Get()) shown->Spawn(*money, multiplier, true);
            if (multiplier == 0 || !messages) continue;
            // The sign of the unscaled amount picks the template, and the message is a copy, so
            // the template keeps its own amount. An amount of 100 at a multiplier of 3 sends 300.
            IncomeMessage message = money->Amount() > 0 ? positiveIncome : negativeIncome;
            message.SetAmount(money->Amount() * multiplier);
            messages->Send(message);
        }
    }
    // Called once for the whole reward, after the loop, and also when the multiplier is 0 or the
    // reward has no money.
    bank->ApplyReward(multiplier);
}

}  // namespace bw
