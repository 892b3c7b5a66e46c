#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/text/TimeSpan.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
}  // namespace engine

class IModalsController;
class LocationsController;
class RealEventId;
class RealEventView;
class RealEventsController;
struct EventInfo;

// The HUD's real events: one entry per event that runs or starts within the announcement period, made
// under `placeEventView` in a child scope holding the event, and removed when the event ends. A waiting
// event is looked at again each time its schedule counts down. When the player is still inside an event
// location once its event is over, the event-ended screen opens.
class RealEventsUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiElement> placeEventView;
    engine::TemplateRef viewEvent;
    // Seconds before the start from which an event is announced.
    uint32_t eventAnnouncementTimer = 259200;

    RealEventsUI();
    ~RealEventsUI() override;

    engine::TimeSpan EventAnnouncementTimer() const;
    // The entries by event.
    const std::map<const RealEventId*, RealEventView*>& EventViews() const { return eventViews; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry;

    bool IsInListedLocation() const;
    void CreateView(const RealEventId* id);
    void Refresh(const RealEventId* id);
    void RemoveView(const RealEventId* id);
    void ShowEnded();

    RealEventsController* realEvents = nullptr;
    engine::Container* container = nullptr;
    LocationsController* locations = nullptr;
    IModalsController* modals = nullptr;
    std::map<const RealEventId*, RealEventView*> eventViews;
    std::map<const RealEventId*, std::unique_ptr<Entry>> entries;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
