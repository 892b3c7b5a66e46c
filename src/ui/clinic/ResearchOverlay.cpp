/*
 * Ties a small world-anchored widget to the timer of one research, drawing the time left and the
 * filled share until the timer expires. Start either finds everything it needs and subscribes to
 * that timer, or removes the object at once. Remaining-time events lead to ShowProgress and expiry
 * leads to Remove, while OnDestroy withdraws both listeners.
 */
#include "ui/clinic/ResearchOverlay.h"

#include "core/time/TimeController.h"
#include "data/research/IResearchInfo.h"
#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

void ResearchOverlay::Fields(engine::FieldVisitor& v) {
    v("worldAnchor", worldAnchor);
    v("label", label);
    v("progressLabel", progressLabel);
    v("progressSlider", progressSlider);
}

void ResearchOverlay::Inject(engine::Container& container) {
    time = container.TryResolve<TimeController>();
    moduleView = container.TryResolve<ModuleView>();
    researchInfo = container.TryResolve<IResearchInfo>();
    servicesLife = container.Life();
}

void ResearchOverlay::Start() {
    if (!moduleView || !researchInfo || !time) {
        Remove();
        return;
    }
    if (WorldAnchor* anchor = worldAnchor.Get()) {
        anchor->SetAnchor(&moduleView->Object());
        anchor->SetAnchorOffset(moduleView->LocalBounds().center);
    }
    if (UiLocalizeText* widget = label.Get(); widget && widget->Get() && moduleView->Module())
        widget->Get()->SetID(moduleView->Module()->Info().LocalizationNameId());
    // The research's id doubles as the timer's name; OnDestroy builds the same name to find the
    // listeners again.
    const std::string timer = researchInfo->Id()->Name();
    engine::TimeSpan remaining;
    if (!time->TryGetTimer(timer, remaining)) {
        Remove();
        return;
    }
    // Set only once services, research and timer are known to exist, so OnDestroy may use
    // `researchInfo` without a check, and an overlay removed earlier has nothing to withdraw.
    listening = true;
    time->ListenTimerRemain(
        timer,
        TimeController::RemainReaction(ListenerKey::Of<&ResearchOverlay::ShowProgress>(this), Life(),
                                       [this](engine::TimeSpan left) { ShowProgress(left); }),
        true);
    time->ListenTimerExpire(timer,
                            TimeController::Reaction(ListenerKey::Of<&ResearchOverlay::Remove>(this), Life(),
                                                     [this] { Remove(); }),
                            true);
}

void ResearchOverlay::OnDestroy() {
    // The time controller is a raw pointer from the injected scope and is not touched once that
    // scope has ended.
    if (!listening || !time || !servicesLife.IsAlive()) return;
    listening = false;
    const std::string timer = researchInfo->Id()->Name();
    time->ForgetTimerRemain(timer, ListenerKey::Of<&ResearchOverlay::ShowProgress>(this));
    time->ForgetTimerExpire(timer, ListenerKey::Of<&ResearchOverlay::Remove>(this));
}

void ResearchOverlay::ShowProgress(engine::TimeSpan remaining) {
    ClinicTexts::Write(progressLabel.Get(), ResearchFormat::Remaining(remaining));
    const double full = researchInfo->Duration().TotalSeconds();
    // The bar shows the elapsed share: with a duration of 600 seconds and 150 left it is 1 - 150 /
    // 600 = 0.75. A zero duration leaves the bar alone and avoids the division.
    if (UiSlider* widget = progressSlider.Get(); widget && widget->Get() && full > 0)
        widget->Get()->SetValue(static_cast<float>(1 - remaining.TotalSeconds() / full));
}

void ResearchOverlay::Remove() {
    GetWorld().Destroy(Object());
}

}  // namespace bw
