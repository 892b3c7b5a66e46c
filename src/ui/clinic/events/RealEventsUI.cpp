/*
 * Keeps one HUD entry for each active event and for each waiting event close enough to its start.
 * Start creates the entries of active events and subscribes to the start clocks of the others;
 * each tick goes through Refresh, which creates or removes the entry. Each entry gets a child
 * scope holding its own EventInfo, from which its RealEventView is injected. The two maps, one of
 * views and one of entries, are keyed by the same ids and have to change together.
 */
#include "ui/clinic/events/RealEventsUI.h"

#include <exception>

#include "data/locations/LocationInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "logic/locations/LocationsController.h"
#include "logic/real_events/RealEventsController.h"
#include "ui/clinic/events/EventInfo.h"
#include "ui/clinic/events/RealEventEndedModal.h"
#include "ui/clinic/events/RealEventView.h"
#include "ui/modals/IModalsController.h"

namespace bw {

// An entry's scope and object; the record the scope holds lives here too.
struct RealEventsUI::Entry {
    // Declared before the scope so that it is destroyed after it, as members are destroyed in
    // reverse order.
    EventInfo info;
    std::unique_ptr<engine::Container> scope;
    // Not owned by the entry: the world destroys it, on a call from RemoveView or from CreateView
    // when that fails.
    engine::SceneObject* object = nullptr;
};

RealEventsUI::RealEventsUI() = default;
RealEventsUI::~RealEventsUI() = default;

engine::TimeSpan RealEventsUI::EventAnnouncementTimer() const {
    return engine::TimeSpan::FromSeconds(static_cast<double>(eventAnnouncementTimer));
}

void RealEventsUI::Fields(engine::FieldVisitor& v) {
    v("placeEventView", placeEventView);
    v("viewEvent", viewEvent);
    v("eventAnnouncementTimer", eventAnnouncementTimer);
}

void RealEventsUI::Inject(engine::Container& scope) {
    container = &scope;
    realEvents = scope.TryResolve<RealEventsController>();
    locations = scope.TryResolve<LocationsController>();
    modals = scope.TryResolve<IModalsController>();
}

bool RealEventsUI::IsInListedLocation() const {
    LocationController* current = locations ? locations->CurrentLocation().Value() : nullptr;
    return !current || current->Info().IsListed();
}

void RealEventsUI::Start() {
    // A missing place or template is only reported; CreateView tests both again and then creates
    // nothing.
    if (!placeEventView.Get()) engine::Log::Error("RealEventsUI has no placeEventView", Object().Name());
    if (!viewEvent) engine::Log::Error("RealEventsUI has no viewEvent", Object().Name());
    if (!realEvents) return;
    subscriptions.push_back(
        realEvents->OnEventFinish().Subscribe([this](const RealEventId* id) { RemoveView(id); }));
    // Active events come first, so the next loop can skip those that already have a view.
    for (const auto& [id, pair] : realEvents->ActiveEvents()) CreateView(id);
    for (const auto& [id, pair] : realEvents->AllEvents()) {
        if (eventViews.contains(id) || !pair.schedule) continue;
        // The schedule counts a waiting event down once a second.
        subscriptions.push_back(pair.schedule->StartTime().OnChanged().Subscribe(
            [this, id](const engine::TimeSpan&) { Refresh(id); }));
    }
    // Covers entering an event location when no event is active any more.
    if (realEvents->ActiveEvents().empty() && !IsInListedLocation()) ShowEnded();
}

void RealEventsUI::OnDestroy() {
    // Released before the maps are emptied, so that no tick or finish can reach them halfway
    // through.
    subscriptions.clear();
    eventViews.clear();
    entries.clear();
}

void RealEventsUI::CreateView(const RealEventId* id) {
    engine::UiElement* place = placeEventView.Get();
    const auto found = realEvents->AllEvents().find(id);
    // An id without a known event, or a missing place, template or container, leaves both maps as
    // they were.
    if (!place || !viewEvent || !container || found == realEvents->AllEvents().end()) return;
    auto entry = std::make_unique<Entry>();
    entry->info = {id, found->second.schedule, found->second.mechanic};
    try {
        entry->scope = container->CreateChild(id->Name(), [&entry](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(entry->info);
        });
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Object().Name());
        return;
    }
    entry->object = viewEvent->Instantiate(GetWorld(), &place->Object());
    if (!entry->object) return;
    try {
        entry->scope->InjectObject(*entry->object);
    } catch (...) {
        // A failed injection is logged but does not stop the entry: it is still recorded if it
        // carries a RealEventView.
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
    auto* view = entry->object->GetComponent<RealEventView>();
    if (!view) {
        engine::Log::Error("The real event's entry template carries no RealEventView", Object().Name());
        GetWorld().Destroy(*entry->object);
        return;
    }
    // Recorded only once everything has succeeded. After a failure the id stays absent, so the
    // next tick inside the announcement window tries again.
    eventViews[id] = view;
    entries[id] = std::move(entry);
}

void RealEventsUI::Refresh(const RealEventId* id) {
    const auto found = realEvents->AllEvents().find(id);
    if (found == realEvents->AllEvents().end() || !found->second.schedule) return;
    const engine::TimeSpan toStart = found->second.schedule->TimeToStart();
    // Both bounds are exclusive: with an announcement time of 3600 seconds, 3600 left shows
    // nothing, 3599 creates the entry and 0 takes the removing branch.
    if (toStart > engine::TimeSpan::Zero() && toStart < EventAnnouncementTimer()) {
        if (!eventViews.contains(id)) CreateView(id);
    } else {
        RemoveView(id);
    }
}

void RealEventsUI::RemoveView(const RealEventId* id) {
    const auto found = entries.find(id);
    // An event without an entry ends here, so it does not bring up the ended screen either.
    if (found == entries.end()) return;
    // Moved out of the map so that the scope and its EventInfo live until the end of this method,
    // after the object using them has been handed to Destroy.
    std::unique_ptr<Entry> entry = std::move(found->second);
    entries.erase(found);
    eventViews.erase(id);
    if (entry->object) GetWorld().Destroy(*entry->object);
    if (!IsInListedLocation()) ShowEnded();
}

void RealEventsUI::ShowEnded() {
    if (modals) modals->Show<RealEventEndedModal>();
}

}  // namespace bw
