/*
 * Shows the reward screen and pays the reward as the modal begins to hide. Inject puts the reward
 * and the trade controller into a shared Payout, and Start registers the listener that applies it,
 * prepares the buttons and fills in the texts. A successful trade on a multiply button goes
 * through SetMultiplier, which stores the factor in the Payout and then hides the modal, so the
 * listener pays the multiplied amount. Closing by the plain button leaves the factor at 1. The
 * listener shares the Payout and does not touch the component, which may be ending by then.
 */
#include "ui/clinic/quests/FirstHealedPatientsModal.h"

#include <cstdio>
#include <optional>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/rewards/IRewardedVideoBypass.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/locations/LocationsInfo.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/FormatArg.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "framework/extensions/To.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizeText.h"
#include "logic/locations/LocationController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/clinic/quests/FirstPatientsRules.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/UiTradeButton.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

// Gives "#RRGGBB" without alpha; white becomes "#FFFFFF". Six digits and the terminator take seven
// bytes, so the buffer of eight holds them.
std::string ColourString(const engine::Color& colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.R8(), colour.G8(), colour.B8());
    return std::string("#") + hex;
}

TradeButton* TradeOf(const MultiplyButton& entry) {
    return entry.button.Get() ? entry.button.Get()->Get() : nullptr;
}

// A missing config and a missing key both give null, and the callers then keep what the screen
// already has.
const KeyInfo* Key(const RemoteBalanceKeysInfo* keys, const char* name) {
    KeyInfo* key = nullptr;
    if (!keys || !keys->TryGet(name, key)) return nullptr;
    return key;
}

}  // namespace

void FirstHealedPatientsModal::Fields(engine::FieldVisitor& v) {
    v("healedText", healedText);
    v("needHealedText", needHealedText);
    v("rewardSoftLabel", rewardSoftLabel);
    v("multipliedLabel", multipliedLabel);
    v("appliedButton", appliedButton);
    v("infoIncreaseReward", infoIncreaseReward);
    v("healedKey", healedKey);
    v("needHealedKey", needHealedKey);
    v("continueGame", continueGame);
    v("healedCountColor", healedCountColor);
    v("needHealedCountColor", needHealedCountColor);
    v("progressLocationOpen", progressLocationOpen);
    v("multiplyButtons", multiplyButtons);
    v("messageRect", messageRect);
    v("moveStep", moveStep);
    v("duration", duration);
    v("showingTime", showingTime);
    v("startPos", startPos);
    v("rewardUIEffects", rewardUIEffects);
}

void FirstHealedPatientsModal::Inject(engine::Container& container) {
    // Without a given reward the payout's reward stays null: the label shows an amount of 0 and
    // Apply pays nothing.
    if (const auto* given = container.TryResolve<FirstPatientsReward>()) {
        payout->reward = given->reward;
        patientsExitCount = given->patientsExitCount;
    }
    modal = container.TryResolve<IModal>();
    paramsInfo = container.TryResolve<ParamsInfo>();
    ads = container.TryResolve<IRewardedVideoBypass>();
    payout->trade = container.TryResolve<TradeController>();
    location = container.TryResolve<LocationController>();
    locations = container.TryResolve<LocationsInfo>();
    remoteBalanceConfig = container.TryResolve<RemoteBalanceKeysInfo>();
    // The screen's own scope ends with the screen; the trade lives in the scopes above it.
    payout->scopeLife = container.Parent() ? container.Parent()->Life() : container.Life();
}

// The payout listener is registered before any button can close the screen. The colour strings and
// the needed total must be set before UpdateReward, which reads them.
void FirstHealedPatientsModal::Start() {
    payout->effects = rewardUIEffects;
    if (modal) modal->ListenWillHide(Listener<>([paid = payout] { paid->Apply(); }));
    // The plain claim closes the screen; the hint of a bigger reward floats its message.
    if (engine::SceneObject* applied = appliedButton.Get())
        subscriptions.push_back(
            HideOnClick(*this, engine::Handle<UiButtonPlus>(applied->GetComponent<UiButtonPlus>())));
    if (engine::SceneObject* info = infoIncreaseReward.Get()) {
        auto* button = info->GetComponent<UiButtonPlus>();
        if (button && button->Get())
            subscriptions.push_back(button->Get()->OnClick.Connect([this] { ShowMessage(); }));
    }
    for (const MultiplyButton& entry : multiplyButtons) PrepareButton(entry);
    ApplyButtonMode();
    healedCountColorString = ColourString(healedCountColor);
    needHealedCountColorString = ColourString(needHealedCountColor);
    totalNeedHealedPatient = GetNeedHealed();
    UpdateReward();
}

// The click and trade handlers and the message's tween callbacks capture this component, so they
// are dropped here.
void FirstHealedPatientsModal::OnDestroy() {
    subscriptions.clear();
    if (messageSequence) messageSequence->Kill();
}

// Fills the two label arguments, 0 for the kind of payment or its price and 1 for the multiplier,
// and listens for the trade. A multiplier of 2 is written as "2", without decimals.
void FirstHealedPatientsModal::PrepareButton(const MultiplyButton& entry) {
    TradeButton* trade = TradeOf(entry);
    if (!trade) return;
    if (LocalizeText* label = trade->MoneyLabel())
        label->SetArgument(1, engine::FormatArg(engine::CompositeFormat::Format("{0:F0}", entry.multiplier)),
                           2);
    if (dynamic_cast<const MoneyAds*>(trade->Money())) {
        const bool bypass = ads && ads->IsRewardedVideoBypass().Value();
        if (LocalizeText* label = trade->MoneyLabel())
            label->SetArgument(0, engine::FormatArg(std::string(bypass ? "AdsBypass" : "Ads")), 2);
    } else if (dynamic_cast<const MoneyHard*>(trade->Money())) {
        // The remote price replaces the button's own money; without the key the button keeps the
        // price it came with.
        if (const KeyInfo* price = Key(remoteBalanceConfig, CrystalsPriceKey))
            trade->SetMoney(std::make_unique<MoneyHard>(FirstPatientsRules::CrystalPrice(price->Value())));
    }
    // The factor is copied so that the handler does not hold a reference to the list entry. A
    // failed trade changes nothing and leaves the screen open.
    const float multiplier = entry.multiplier;
    subscriptions.push_back(trade->OnTraded().Subscribe([this, multiplier](const IMoney*, bool success) {
        if (success) SetMultiplier(multiplier);
    }));
}

// Shows or hides the buttons by the remote mode. With no key their visibility stays as it was,
// while a value that does not parse counts as mode 0.
void FirstHealedPatientsModal::ApplyButtonMode() {
    const KeyInfo* key = Key(remoteBalanceConfig, ModeKey);
    if (!key) return;
    const FirstPatientsRules::ButtonMode mode = FirstPatientsRules::Mode(To::Int(key->Value()).value_or(0));
    if (engine::SceneObject* applied = appliedButton.Get()) applied->SetActive(mode.applied);
    if (engine::SceneObject* info = infoIncreaseReward.Get()) info->SetActive(mode.info);
    for (const MultiplyButton& entry : multiplyButtons) {
        TradeButton* trade = TradeOf(entry);
        if (!trade) continue;
        // Stays empty for money that is neither ads nor crystals, and such a button keeps its
        // visibility.
        std::optional<bool> shown;
        if (dynamic_cast<const MoneyAds*>(trade->Money())) shown = mode.ads;
        if (dynamic_cast<const MoneyHard*>(trade->Money())) shown = mode.crystals;
        if (shown) entry.button.Get()->Object().SetActive(*shown);
    }
}

// Falls back to 1 when the locations or the current location are not available.
int FirstHealedPatientsModal::GetNeedHealed() const {
    if (!locations || !location) return 1;
    return FirstPatientsRules::NeedHealed(*locations, location->Id());
}

void FirstHealedPatientsModal::UpdateReward() {
    if (engine::UiText* label = healedText.Get())
        ClinicTexts::Write(label, engine::CompositeFormat::Format(Localizator::Get(healedKey),
                                                                  healedCountColorString, patientsExitCount));
    engine::UiText* need = needHealedText.Get();
    UiSlider* bar = progressLocationOpen.Get();
    // With nothing required, both the text and the bar are hidden, which also keeps the slider
    // from getting an empty range.
    if (totalNeedHealedPatient <= 0) {
        if (need) need->Object().SetActive(false);
        if (bar) bar->Object().SetActive(false);
    } else {
        // With 10 needed and 3 discharged, the text says 7 and the slider stands at 3 in a range
        // of 0 to 10.
        const int missing = FirstPatientsRules::Missing(totalNeedHealedPatient, patientsExitCount);
        if (need)
            ClinicTexts::Write(need, engine::CompositeFormat::Format(Localizator::Get(needHealedKey),
                                                                     needHealedCountColorString, missing));
        if (engine::Slider* slider = bar ? bar->Get() : nullptr) {
            slider->SetRange(0, static_cast<float>(totalNeedHealedPatient));
            slider->SetValue(static_cast<float>(patientsExitCount));
        }
    }
    engine::UiText* label = rewardSoftLabel.Get();
    if (!label) return;
    // The label uses the same product that Apply pays: a reward of 150 with a multiplier of 2
    // shows 300.
    const double amount = (payout->reward ? payout->reward->Amount() : 0) * payout->multiplier;
    const ParamInfo* soft = nullptr;
    // Without the soft-money info the amount is written as a plain whole number, with no icon.
    if (paramsInfo && paramsInfo->TryGet(ParamIds::MoneySoft(), soft) && soft)
        ClinicTexts::Write(label, soft->GetIcon() + " " + soft->FormatValue(amount, false));
    else
        ClinicTexts::Write(label, engine::CompositeFormat::Format("{0:F0}", amount));
}

void FirstHealedPatientsModal::SetMultiplier(float multi) {
    // The factor must be stored before Hide below, because hiding triggers the payout that reads
    // it.
    payout->multiplier = multi;
    engine::UiText* label = multipliedLabel.Get();
    if (!label) return;
    // A factor of 0 only switches the label to the continue text and leaves the modal open.
    if (multi == 0) {
        ClinicTexts::Localize(label, continueGame);
        return;
    }
    if (LocalizeText* text = ClinicTexts::Of(label)) {
        const std::string shown =
            multi > 0 ? engine::CompositeFormat::Format("x{0:F0}", multi) : std::string();
        text->SetArgument(0, engine::FormatArg(shown));
    }
    if (modal) modal->Hide();
}

void FirstHealedPatientsModal::SetMessageY(float y) {
    if (engine::UiElement* rect = messageRect.Get()) {
        rect->Node().Rect().anchoredPosition.y = y;
        rect->Node().SetLayoutDirty();
    }
}

void FirstHealedPatientsModal::ShowMessage() {
    // A running sequence is stopped first; otherwise two of them would move the same element.
    if (messageSequence) messageSequence->Kill();
    engine::UiElement* rect = messageRect.Get();
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!rect) return;
    rect->Node().Rect().anchoredPosition = startPos;
    rect->Node().SetLayoutDirty();
    rect->Object().SetActive(true);
    // Without a tween manager the message simply stays visible at its start position.
    if (!tweens) return;
    // The handle is read again on each call, as the element may have gone while the sequence runs.
    const auto y = [this] {
        engine::UiElement* shown = messageRect.Get();
        return shown ? shown->Node().Rect().anchoredPosition.y : 0.0f;
    };
    const auto setY = [this](const float& value) { SetMessageY(value); };
    auto sequence = tweens->CreateSequence();
    // The flash ease without flashes: it accelerates as the quadratic one does.
    auto rise = std::make_shared<engine::Tweener<float>>(y, setY, startPos.y + moveStep, duration);
    rise->SetEase(engine::Ease::InQuad);
    // The way down is twice as long as the way up and takes twice the time. With the default
    // values the message rises from 0 to 20 in 0.35 seconds, waits 5, then sinks to -20 in 0.7.
    auto sink = std::make_shared<engine::Tweener<float>>(y, setY, startPos.y - moveStep, 2 * duration);
    sink->SetEase(engine::Ease::InQuad);
    sequence->Append(rise).AppendInterval(showingTime).Append(sink).AppendCallback([this] {
        if (engine::UiElement* shown = messageRect.Get()) shown->Object().SetActive(false);
    });
    // Ties the sequence to this component's life, since its callbacks use the component.
    sequence->SetLink(Life());
    messageSequence = sequence;
}

void FirstHealedPatientsModal::Payout::Apply() {
    if (paid || !reward) return;
    // Set before anything is spawned or earned, so a second hide cannot pay again.
    paid = true;
    // The effect comes before the scope check because it needs only the reward and the factor, not
    // the trade controller.
    if (RewardUIEffects* shown = effects.Get()) shown->Spawn(*reward, multiplier, true);
    if (!trade || !scopeLife.IsAlive()) return;
    // A clone takes the multiplied amount, so the shared reward keeps its base value: 150 with a
    // factor of 3 earns 450 and the reward still says 150.
    const std::unique_ptr<IMoney> earned = reward->Clone();
    earned->SetAmount(reward->Amount() * multiplier);
    trade->Earn(earned.get());
}

}  // namespace bw
