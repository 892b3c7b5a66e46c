/*
 * Shows the income multiplier's remaining time, its size and whether the shop can be opened. A
 * change of the active state goes through UpdateState, which sets the fixed parts, and
 * ToggleTimer, which starts or stops the timer listener; while it listens, UpdateTimer writes the
 * label and the bar. The size label starts as a factor and turns into a percentage once a bought
 * income bonus is active. OnDestroy stops the listener before ending the life it is bound to.
 */
#include "ui/shop/IncomeMultiplierUI.h"

#include <cstdio>

#include "core/time/TimeController.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/IncomeMultiplierInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IncomeMultiplierController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

namespace {

void ShowNode(engine::UiText* label, bool shown) {
    if (label) label->Object().SetActive(shown);
}

}  // namespace

void IncomeMultiplierUI::Fields(engine::FieldVisitor& v) {
    v("timerLabel", timerLabel);
    v("unlimitedTimerFormat", unlimitedTimerFormat);
    v("hideTimerLabelOnExpire", hideTimerLabelOnExpire);
    v("timerProgressBar", timerProgressBar);
    v("maxMultiplierLabel", maxMultiplierLabel);
    v("multiplierLabelFormat", multiplierLabelFormat);
    v("shopIndicator", shopIndicator);
    v("shopModalOpener", shopModalOpener);
}

void IncomeMultiplierUI::Inject(engine::Container& container) {
    info = container.TryResolve<IncomeMultiplierInfo>();
    incomeMultiplier = container.TryResolve<IncomeMultiplierController>();
    time = container.TryResolve<TimeController>();
    bonuses = container.TryResolve<BonusesController>();
    scopeLife = container.Life();
}

std::string IncomeMultiplierUI::TimerText(engine::TimeSpan remaining) {
    // A time below zero is shown as 00:00:00, so no minus signs get into the text.
    if (remaining.TotalSeconds() < 0) remaining = engine::TimeSpan();
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(),
                  remaining.Seconds());
    return text;
}

void IncomeMultiplierUI::Start() {
    if (!info || !incomeMultiplier) return;
    // The bar counts in seconds: with a base of one hour its range is 0 to 3600, and 900 seconds
    // left fill a quarter.
    if (UiSlider* bar = timerProgressBar.Get(); bar && bar->Get())
        bar->Get()->SetRange(0, static_cast<float>(info->DurationBase().TotalSeconds()));
    WriteMultiplierLabel(engine::CompositeFormat::Format("x{0}", info->Multiplier()));
    isActive = incomeMultiplier->IsActive().OnChanged().Subscribe([this](const bool& active) {
        UpdateState(active);
        ToggleTimer(active);
    });
    // Applies the present state by hand, so the widget is right before the first change arrives.
    UpdateState(incomeMultiplier->IsActive().Value());
    ToggleTimer(incomeMultiplier->IsActive().Value());
    if (!bonuses) return;
    activated = bonuses->OnActivated().Subscribe([this](IBonusController* bonus) { UpdateRate(bonus); });
    // Covers bonuses activated before the subscription; with no bought income bonus among them,
    // the factor stays in the label.
    for (IBonusController* bonus : bonuses->ActiveBonuses()) UpdateRate(bonus);
}

void IncomeMultiplierUI::OnDestroy() {
    isActive = {};
    activated = {};
    ToggleTimer(false);
    life.End();
}

void IncomeMultiplierUI::UpdateState(bool active) {
    if (engine::UiButton* opener = shopModalOpener.Get(); opener && opener->Get())
        opener->Get()->interactable = !active;
    if (engine::SceneObject* indicator = shopIndicator.Get()) indicator->SetActive(!active);
    // UpdateTimer may have hidden the label at zero, so it is shown again before it gets the
    // unlimited text.
    if (!active && timerLabel.Get()) {
        ShowNode(timerLabel.Get(), true);
        ClinicTexts::Localize(timerLabel.Get(), unlimitedTimerFormat);
    }
}

void IncomeMultiplierUI::ToggleTimer(bool active) {
    // The flag makes a repeated call do nothing, so a second listener is not added and a forget
    // only follows a listen. Once the scope has ended, its time controller is not touched.
    if (!time || !scopeLife.IsAlive() || active == listeningTimer) return;
    const std::string timer(IncomeMultiplierController::TimerId);
    const ListenerKey key = ListenerKey::Of<&IncomeMultiplierUI::UpdateTimer>(this);
    listeningTimer = active;
    if (!active) {
        time->ForgetTimerRemain(timer, key);
        return;
    }
    time->ListenTimerRemain(
        timer,
        TimeController::RemainReaction(key, life.Ref(), [this](engine::TimeSpan left) { UpdateTimer(left); }),
        true);
}

void IncomeMultiplierUI::UpdateTimer(engine::TimeSpan remaining) {
    ClinicTexts::Localize(timerLabel.Get(), TimerText(remaining));
    if (hideTimerLabelOnExpire) ShowNode(timerLabel.Get(), remaining.TotalSeconds() > 0);
    if (UiSlider* bar = timerProgressBar.Get(); bar && bar->Get())
        bar->Get()->SetValue(static_cast<float>(remaining.TotalSeconds()));
}

void IncomeMultiplierUI::UpdateRate(IBonusController* bonus) {
    const auto* income = bonus ? dynamic_cast<const IncomeBonus*>(&bonus->Info()) : nullptr;
    // The bonus passed in only decides whether to refresh; research bonuses and other kinds leave
    // the label alone.
    if (!income || income->IsResearch() || !bonuses) return;
    float rate = 0;
    for (IBonusController* active : bonuses->ActiveBonuses()) {
        const auto* bought = active ? dynamic_cast<const IncomeBonus*>(&active->Info()) : nullptr;
        // Sums the whole active list afresh, so repeated calls do not count a bonus twice. Rates
        // of 0.5 and 0.25 add up to 0.75 and are written as 75%.
        if (bought && !bought->IsResearch()) rate += bought->Rate();
    }
    WriteMultiplierLabel(engine::CompositeFormat::Format("{0}%", rate * 100.0f));
}

void IncomeMultiplierUI::WriteMultiplierLabel(const std::string& value) {
    engine::UiText* label = maxMultiplierLabel.Get();
    if (!label) return;
    // The value arrives already formatted, as a factor or a percentage, and is set into the
    // configured format as its {0}.
    label->text = engine::CompositeFormat::Format(multiplierLabelFormat, value);
    if (engine::Text* widget = label->Get()) widget->SetText(label->text);
}

}  // namespace bw
