/*
 * Draws one event's entry and keeps it current from the event's schedule. Start picks one of three
 * looks: launch inside an unlisted location, otherwise running or announced, depending on whether
 * the schedule is available. An announced entry turns into a running one through EventStarted,
 * while the schedule's two clocks both feed Countdown. The button has one listener at a time,
 * Travel or Return, because both are stored in the same subscription.
 */
#include "ui/clinic/events/RealEventView.h"

#include <algorithm>
#include <exception>

#include "data/locations/LocationInfo.h"
#include "data/real_events/RealEventsInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/locations/LocationsController.h"
#include "logic/real_events/RealEventsController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/events/EventInfo.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"

namespace bw {

namespace {

// The colour is set on the component and, when its inner text exists, on that too, so the two
// agree. The overload below does the same for the background.
void Paint(engine::UiText* text, engine::Color color) {
    if (!text) return;
    text->color = color;
    if (engine::Text* shown = text->Get()) shown->color = color;
}

void Paint(UiRoundedRect* rect, engine::Color color) {
    if (!rect) return;
    rect->color = color;
    if (RoundedRect* shown = rect->Get()) shown->color = color;
}

std::string Part(int number, const char* unitKey) {
    return std::to_string(number) + Localizator::Get(unitKey);
}

}  // namespace

void RealEventView::EventViewStyle::Apply(engine::UiText* titleText, engine::UiText* timerText,
                                          UiRoundedRect* backgroundElement) {
    // Raised before the colours are set, so a listener that changes the same colours is overridden
    // by the painting that follows.
    OnApply.Raise();
    Paint(titleText, titleColor);
    Paint(timerText, timerColor);
    Paint(backgroundElement, uiElementsColor);
}

void RealEventView::EventViewStyle::Fields(engine::FieldVisitor& v) {
    v("titleColor", titleColor);
    v("timerColor", timerColor);
    v("uiElementsColor", uiElementsColor);
}

RealEventView::RealEventView() = default;
RealEventView::~RealEventView() = default;

void RealEventView::Fields(engine::FieldVisitor& v) {
    v("title", title);
    v("timer", timer);
    v("icon", icon);
    v("background", background);
    v("travelButton", travelButton);
    v("badge", badge);
    v("announcementEventStyle", announcementEventStyle);
    v("activeEventStyle", activeEventStyle);
    v("launchEventStyle", launchEventStyle);
    v("startEventInKey", startEventInKey);
    v("endEventInKey", endEventInKey);
    v("returnKey", returnKey);
}

void RealEventView::Inject(engine::Container& container) {
    locations = container.TryResolve<LocationsController>();
    data = container.TryResolve<EventInfo>();
    events = container.TryResolve<RealEventsInfo>();
    realEvents = container.TryResolve<RealEventsController>();
    analytics = container.TryResolve<IAnalyticsController>();
}

std::string RealEventView::TimeText(engine::TimeSpan span) {
    if (span < engine::TimeSpan::Zero()) span = engine::TimeSpan::Zero();
    // Smaller units are dropped, not rounded: 1 day, 2 hours and 59 minutes gives 1 day and 2
    // hours, and 1 hour, 2 minutes and 5 seconds gives 1 hour and 2 minutes.
    if (span.Days() > 0) return Part(span.Days(), "days") + " " + Part(span.Hours(), "hours");
    if (span.Hours() > 0) return Part(span.Hours(), "hours") + " " + Part(span.Minutes(), "minutes");
    return Part(span.Minutes(), "minutes") + " " + Part(span.Seconds(), "seconds");
}

bool RealEventView::IsInListedLocation() const {
    LocationController* current = locations ? locations->CurrentLocation().Value() : nullptr;
    // With no controller or no current location, the entry behaves as it does in a listed
    // location.
    return !current || current->Info().IsListed();
}

void RealEventView::Start() {
    subscriptions.push_back(Localizator::OnLanguageChanged().Subscribe([this] { ShowTitle(); }));
    click.Reset();
    // The methods reached from here on read the schedule and the mechanic without testing them, so
    // nothing that needs them may be subscribed before this check.
    if (!data || !data->Schedule || !data->Mechanic) {
        engine::Log::Error("The real event's entry has no event", Object().Name());
        return;
    }
    IScheduleController& schedule = *data->Schedule;
    // Both clocks call the same method; Countdown itself asks the schedule which of the two
    // phrases applies.
    subscriptions.push_back(schedule.StartTime().OnChanged().Subscribe(
        [this](const engine::TimeSpan& span) { Countdown(span); }));
    subscriptions.push_back(
        schedule.EndTime().OnChanged().Subscribe([this](const engine::TimeSpan& span) { Countdown(span); }));
    ShowTitle();
    if (IsInListedLocation()) {
        const RealEventInfo* record = nullptr;
        if (events && events->NamedInfos()) {
            const auto found = events->NamedInfos()->find(data->Id);
            if (found != events->NamedInfos()->end()) record = found->second;
        }
        // An event the configuration lacks keeps the authored icon.
        if (engine::UiImage* image = icon.Get(); image && record && !record->Icon().empty())
            image->SetSprite(record->Icon());
        ShowBadge();
        if (schedule.IsAvailable()) {
            ShowRunning();
        } else {
            // Only a waiting event needs the start listener; one that is already available goes
            // straight to the running look.
            if (realEvents) {
                started =
                    realEvents->OnEventStart().Subscribe([this](const RealEventId* id) { EventStarted(id); });
            }
            ApplyLook(Look::Announcement);
        }
    } else {
        // A missing button leaves an empty subscription, and the entry still shows its title and
        // countdown.
        click = travelButton.Get() && travelButton.Get()->Get()
                    ? travelButton.Get()->Get()->OnClick.Connect([this] { Return(); })
                    : engine::Subscription();
        ApplyLook(Look::Launch);
        if (engine::SceneObject* mark = badge.Get()) mark->SetActive(false);
    }
    // The first countdown at once, not a second later.
    Countdown(schedule.IsAvailable() ? schedule.EndTime().Value() : schedule.TimeToStart());
}

void RealEventView::OnDestroy() {
    // The listeners capture this entry, so they are released here, before it goes.
    click.Reset();
    started.Reset();
    subscriptions.clear();
}

void RealEventView::ShowTitle() {
    if (!data || !data->Id) return;
    // Inside the event location the title is the return text, since the button there leads back.
    // The text is looked up on each call, which lets a language change simply call this again.
    ClinicTexts::Write(title.Get(),
                       Localizator::Get(IsInListedLocation() ? data->Id->ToLocalizationId() : returnKey));
}

void RealEventView::ShowRunning() {
    // Assigning the new subscription replaces whatever listener the button had.
    click = travelButton.Get() && travelButton.Get()->Get()
                ? travelButton.Get()->Get()->OnClick.Connect([this] { Travel(); })
                : engine::Subscription();
    ApplyLook(Look::Active);
}

void RealEventView::ShowBadge() {
    // Both conditions are needed: an announced event has no badge yet, and an event whose mechanic
    // is already enabled no longer has one.
    if (engine::SceneObject* mark = badge.Get())
        mark->SetActive(data->Schedule->IsAvailable() && !data->Mechanic->IsEnabled());
}

void RealEventView::ApplyLook(Look value) {
    look = value;
    // A value other than the announced or the active look selects the launch style.
    EventViewStyle& style = value == Look::Announcement ? announcementEventStyle
                            : value == Look::Active     ? activeEventStyle
                                                        : launchEventStyle;
    style.Apply(title.Get(), timer.Get(), background.Get());
}

void RealEventView::Countdown(engine::TimeSpan remaining) {
    engine::UiText* text = timer.Get();
    // A timer that is not visible is skipped; the next tick after it is shown writes the current
    // time.
    if (!text || !text->Object().ActiveInHierarchy() || !data) return;
    const std::string time = TimeText(remaining);
    if (!IsInListedLocation()) {
        ClinicTexts::Write(text, time);
        return;
    }
    // While the event runs, the time left counts to its end; before that, to its start. The phrase
    // is looked up on every tick, so a new language appears with the next one.
    const std::string& key = data->Schedule->IsAvailable() ? endEventInKey : startEventInKey;
    // The phrase comes from the localization texts and may be a malformed format string; the plain
    // time is then shown instead of letting the exception escape the tick.
    try {
        ClinicTexts::Write(text, engine::CompositeFormat::Format(Localizator::Get(key), time));
    } catch (const std::exception& error) {
        engine::Log::Error("The countdown's text \"" + key + "\" is no format: " + error.what(),
                           Object().Name());
        ClinicTexts::Write(text, time);
    }
}

void RealEventView::EventStarted(const RealEventId* id) {
    // Every event's start arrives here; ids are compared by address, so only this entry's own
    // event passes.
    if (!data || id != data->Id) return;
    // The entry turns to running only once, so the listener is dropped.
    started.Reset();
    ShowRunning();
    ShowBadge();
}

void RealEventView::Travel() {
    if (!data) return;
    IMechanicController& mechanic = *data->Mechanic;
    // Only the first visit enables the mechanic and logs stage 0. Later visits go directly to
    // Activated, which therefore always finds Enabled already called.
    if (!mechanic.IsEnabled()) {
        mechanic.Enabled();
        if (analytics) analytics->LogEvent(StageCompleteEvent, {{"stage", 0}});
    }
    mechanic.Activated();
}

void RealEventView::Return() {
    // Once: the scene that the return loads makes its own entries.
    click.Reset();
    if (!locations) return;
    std::vector<LocationController*> listed;
    for (LocationController* owned : locations->OwnedLocations()) {
        // Null entries are filtered out here, which the comparison below relies on.
        if (owned && owned->Info().IsListed() && locations->IsOwned(owned->Id())) listed.push_back(owned);
    }
    if (listed.empty()) return;
    // The clinic left last is the one whose absence began last.
    std::stable_sort(listed.begin(), listed.end(), [](LocationController* a, LocationController* b) {
        // Later times sort first: of check times 100 and 250, the clinic with 250 is chosen. Equal
        // times keep the order in which the controller lists the clinics.
        return a->Slot().Absence().CheckTime.Value() > b->Slot().Absence().CheckTime.Value();
    });
    locations->TrySetLocation(listed.front()->Id());
}

}  // namespace bw
