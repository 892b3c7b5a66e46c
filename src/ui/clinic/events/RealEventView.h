#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class IAnalyticsController;
class LocationsController;
class RealEventId;
class RealEventsController;
class RealEventsInfo;
class UiButtonPlus;
class UiRoundedRect;
struct EventInfo;

// One real event's entry on the HUD, made in a scope that holds its `EventInfo`: its title, icon and
// countdown in the announced, running or launch look (the last one inside the event location), a travel
// button that takes the player to the event location (owning it the first time) or back to the clinic
// left last, and a "new" badge while the running event has not been visited. Every display part may be
// missing.
class RealEventView final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* StageCompleteEvent = "event_stage_complete";

    // The colours of one look, and an event for what else the look changes.
    struct EventViewStyle {
        Event<> OnApply;
        engine::Color titleColor = engine::Color::White();
        engine::Color timerColor = engine::Color::White();
        engine::Color uiElementsColor = engine::Color::White();

        void Apply(engine::UiText* title, engine::UiText* timer, UiRoundedRect* background);
        void Fields(engine::FieldVisitor& v);
    };
    enum class Look { None, Announcement, Active, Launch };

    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiText> timer;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiRoundedRect> background;
    engine::Handle<UiButtonPlus> travelButton;
    engine::Handle<engine::SceneObject> badge;
    EventViewStyle announcementEventStyle;
    EventViewStyle activeEventStyle;
    EventViewStyle launchEventStyle;
    std::string startEventInKey = "start_in";
    std::string endEventInKey = "start_end";
    std::string returnKey = "return";

    RealEventView();
    ~RealEventView() override;

    const EventInfo* Data() const { return data; }
    Look AppliedLook() const { return look; }

    // Two parts, each a whole number followed directly by its unit word ("days", "hours", "minutes",
    // "seconds"), separated by a space: days and hours, else hours and minutes, else minutes and seconds.
    // A span below zero reads as zero.
    static std::string TimeText(engine::TimeSpan span);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsInListedLocation() const;
    void ShowTitle();
    void ShowRunning();
    void ShowBadge();
    void ApplyLook(Look value);
    void Countdown(engine::TimeSpan remaining);
    void EventStarted(const RealEventId* id);
    void Travel();
    void Return();

    LocationsController* locations = nullptr;
    const EventInfo* data = nullptr;
    const RealEventsInfo* events = nullptr;
    RealEventsController* realEvents = nullptr;
    IAnalyticsController* analytics = nullptr;
    Look look = Look::None;
    std::vector<engine::Subscription> subscriptions;
    // The travel button's one listener: the travel or the return.
    engine::Subscription click;
    engine::Subscription started;
};

}  // namespace bw
