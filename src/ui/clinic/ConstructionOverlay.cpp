/*
 * Drives the sign over a module under construction from two sources: the module's remaining
 * upgrade time and the constructable's progress and builders. Start checks that both exist, places
 * the sign, subscribes and then writes the first values by hand. UpdateTimer refreshes the text
 * and the builder look, and destroys the object once the time has run out.
 */
#include "ui/clinic/ConstructionOverlay.h"

#include <cmath>
#include <cstdio>

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "scene/modules/ConstructableModule.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

namespace {

// Below this the build is done.
constexpr double Epsilon = 1.0 / 4096;

// Null when the entity is not a ModuleView; Start then removes the overlay.
ModuleView* ViewOf(ConstructableModule& module) {
    return dynamic_cast<ModuleView*>(module.Entity());
}

}  // namespace

void ConstructionOverlay::Fields(engine::FieldVisitor& v) {
    v("titleLabel", titleLabel);
    v("timerLabel", timerLabel);
    v("worldAnchor", worldAnchor);
    v("progressBar", progressBar);
    v("sliderBackgoround", sliderBackgoround);
    v("sliderFill", sliderFill);
    v("builderNotActiveColor", builderNotActiveColor);
    v("builderActiveColor", builderActiveColor);
    v("builderNotActiveSprite", builderNotActiveSprite);
    v("builderActiveSprite", builderActiveSprite);
}

void ConstructionOverlay::Inject(engine::Container& container) {
    constructable = container.TryResolve<ConstructableModule>();
}

// Fractions are cut and negative input counts as 0. 3725.9 gives 3725 and "01:02:05"; 90061
// reaches a day and gives "1:01:01:01", its hours being 25 % 24.
std::string ConstructionOverlay::FormatRemaining(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    char text[48];
    const int hours = static_cast<int>(whole / 3600 % 24), minutes = static_cast<int>(whole / 60 % 60),
              rest = static_cast<int>(whole % 60);
    if (whole >= 86400) {
        std::snprintf(text, sizeof text, "%lld:%02d:%02d:%02d", whole / 86400, hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, rest);
    }
    return text;
}

void ConstructionOverlay::Start() {
    ModuleView* view = constructable ? ViewOf(*constructable) : nullptr;
    ModuleController* module = view ? view->Module() : nullptr;
    if (!view || !module) {
        GetWorld().Destroy(Object());
        return;
    }
    if (WorldAnchor* anchor = worldAnchor.Get()) {
        anchor->SetAnchor(&view->Object());
        // The offset is the centre of the view's bounds, so the sign sits over the middle of the
        // module and not over its origin.
        anchor->SetAnchorOffset(view->LocalBounds().center);
    }
    if (timerLabel.Get()) {
        subscriptions.push_back(module->UpgradeDurationRemain().OnChanged().Subscribe(
            Listener<const float&>(ListenerKey::Of<&ConstructionOverlay::UpdateTimer>(this), Life(),
                                   [this](const float& remaining) { UpdateTimer(remaining); })));
    }
    if (UiSlider* widget = progressBar.Get(); widget && widget->Get()) {
        engine::Slider* bar = widget->Get();
        subscriptions.push_back(constructable->Progress().OnChanged().Subscribe(
            Listener<const float&>(ListenerKey::Of<&ConstructionOverlay::Start>(this), Life(),
                                   [bar](const float& share) { bar->SetValue(share); })));
        bar->SetValue(constructable->Progress().Value());
    }
    if (UiLocalizeText* widget = titleLabel.Get(); widget && widget->Get())
        widget->Get()->SetID(module->Info().LocalizationNameId());
    // A builder's stop is handled at once; one who joins is noticed at the next timer change,
    // through UpdateTimer.
    subscriptions.push_back(
        constructable->SubscribeActionStopped([this](Construction&) { ApplyBuilderState(); }));
    if (timerLabel.Get()) UpdateTimer(module->UpgradeDurationRemain().Value());
    ApplyBuilderState();
}

// Runs only after Start has found the constructable, hence no null check.
void ConstructionOverlay::UpdateTimer(double remaining) {
    const bool working = constructable->ConstructorsCount() > 0;
    // With builders at work the time is scaled: 100 seconds at a rate of 0.5 show as "00:00:50".
    // With none the plain remainder is shown.
    const double shown = working ? remaining * constructable->DurationRate() : remaining;
    ClinicTexts::Write(timerLabel.Get(), FormatRemaining(shown));
    ApplyBuilderState();
    // Tests the unscaled time, so the rate has no say in when the build counts as done. It comes
    // last, after the label has been written.
    if (remaining < Epsilon) GetWorld().Destroy(Object());
}

// Reads the builder count anew on each call, so it can be called from any event and repeated
// without harm.
void ConstructionOverlay::ApplyBuilderState() {
    const bool working = constructable && constructable->ConstructorsCount() > 0;
    if (engine::UiImage* widget = sliderBackgoround.Get(); widget && widget->Get())
        widget->Get()->color = working ? builderActiveColor : builderNotActiveColor;
    if (engine::UiImage* widget = sliderFill.Get()) {
        const std::string& sprite = working ? builderActiveSprite : builderNotActiveSprite;
        // An empty name leaves the current sprite in place.
        if (!sprite.empty()) widget->SetSprite(sprite);
    }
}

}  // namespace bw
