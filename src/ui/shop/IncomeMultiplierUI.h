#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"

namespace bw {

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

class BonusesController;
class IBonusController;
class IncomeMultiplierController;
class IncomeMultiplierInfo;
class TimeController;
class UiSlider;

// The multiplier's state, on its screen and on the HUD: while it is on, the multiplier ("x2") and the time
// left of its timer as "hh:mm:ss" with a bar; once it is off for good, the summed rate of the bought income
// bonuses ("25%"), the unlimited text, the shop's indicator and an interactable shop opener.
class IncomeMultiplierUI final : public engine::Component, public engine::IInjectable {
public:
    // Localized: it shows the time left, or the key of the unlimited text.
    engine::Handle<engine::UiText> timerLabel;
    std::string unlimitedTimerFormat;
    bool hideTimerLabelOnExpire = false;
    engine::Handle<UiSlider> timerProgressBar;
    engine::Handle<engine::UiText> maxMultiplierLabel;
    // A composite format whose {0} is the multiplier's or the rate's text.
    std::string multiplierLabelFormat = "{0}";
    engine::Handle<engine::SceneObject> shopIndicator;
    engine::Handle<engine::UiButton> shopModalOpener;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // "hh:mm:ss" of the time left; whole days are not shown.
    static std::string TimerText(engine::TimeSpan remaining);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateState(bool active);
    void ToggleTimer(bool active);
    void UpdateTimer(engine::TimeSpan remaining);
    void UpdateRate(IBonusController* bonus);
    void WriteMultiplierLabel(const std::string& value);

    const IncomeMultiplierInfo* info = nullptr;
    IncomeMultiplierController* incomeMultiplier = nullptr;
    TimeController* time = nullptr;
    BonusesController* bonuses = nullptr;
    engine::LifetimeRef scopeLife;
    bool listeningTimer = false;
    engine::Subscription isActive;
    engine::Subscription activated;
    engine::Lifetime life;
};

}  // namespace bw
