/*
 * Gives access to a location's state, part of which, the time and the absence, lives in a separate
 * time slot. Inject must have run before Time() or Absence() is called, or TimeSlot() throws.
 */
#include "data/LocationSlot.h"

#include <memory>
#include <stdexcept>

#include "engine/di/Container.h"

namespace bw {

void LocationSlot::Inject(engine::Container& container) {
    timeSlot = &container.Resolve<LocationTimeSlot>();
}

LocationTimeSlot& LocationSlot::TimeSlot() {
    if (!timeSlot) throw std::logic_error("the location slot " + Name() + " has no time slot yet");
    return *timeSlot;
}

ReactiveValue<engine::DateTime>& LocationSlot::Time() {
    return TimeSlot().Time;
}

AbsenceState& LocationSlot::Absence() {
    return TimeSlot().Absence;
}

// Returns a copy of the counts, so later changes to the items do not show in it.
std::map<std::string, int32_t> LocationSlot::Items() const {
    std::map<std::string, int32_t> snapshot;
    for (const auto& [name, count] : items) snapshot[name] = count->Value();
    return snapshot;
}

void LocationSlot::SaveLocationEvent(const std::string& name, int32_t count) {
    // An existing counter is changed in place, so whoever holds it sees the new count: 3 saved
    // with 2 more becomes 5.
    if (auto counter = locationEvents.Get(name)) {
        counter->SetValue(counter->Value() + count);
        return;
    }
    locationEvents.Add(name, std::make_shared<ReactiveValue<int32_t>>(count));
}

int32_t LocationSlot::GetLocationEventsCount(const std::string& name) const {
    const auto counter = locationEvents.Get(name);
    return counter ? counter->Value() : 0;
}

}  // namespace bw
