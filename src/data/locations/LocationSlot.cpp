/*
 * Implements the changes and lookups on one location's saved state. Items and event counts sit in
 * dictionaries keyed by name, each count a shared reactive value, so a change to an existing entry
 * goes through SetValue and a first one through Add. Clock and absence are forwarded to the time
 * slot, so Inject must run before Time, Absence or TimeSlot.
 */
#include "data/locations/LocationSlot.h"

#include <memory>
#include <stdexcept>

#include "data/supplies/ItemIds.h"
#include "engine/di/Container.h"

namespace bw {

std::unique_ptr<LocationSlot> LocationSlot::Fresh() {
    auto slot = std::make_unique<LocationSlot>();
    const auto& all = ItemIds::All();
    if (!all.empty() && all.front()) slot->servingName = all.front()->Name();
    return slot;
}

const ItemId* LocationSlot::Serving() const {
    const ItemId* item = nullptr;
    return ItemIds::TryGet(servingName, item) ? item : nullptr;
}

void LocationSlot::SetServing(const ItemId* item) {
    // The name is stored before the event is raised, so a listener that calls Serving() already
    // works from the new name.
    servingName = item ? item->Name() : std::string();
    SetDirty();
    OnServingChanged.Raise(item);
}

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

// Copies the numbers out of the reactive values; changing the returned map leaves the slot
// untouched.
std::map<std::string, int32_t> LocationSlot::Items() const {
    std::map<std::string, int32_t> snapshot;
    for (const auto& [name, count] : items) snapshot[name] = count->Value();
    return snapshot;
}

void LocationSlot::AddItem(const ItemId& item) {
    const std::string name = item.Name();
    if (auto count = items.Get(name)) {
        count->SetValue(count->Value() + 1);
        return;
    }
    items.Add(name, std::make_shared<ReactiveValue<int32_t>>(1));
}

bool LocationSlot::RemoveItem(const ItemId& item) {
    const std::string name = item.Name();
    const auto count = items.Get(name);
    if (!count) return false;
    // A count of 3 becomes 2, while a count of 1 removes the entry, so no zero is left behind.
    if (count->Value() > 1) {
        count->SetValue(count->Value() - 1);
    } else {
        items.Remove(name);
    }
    return true;
}

bool LocationSlot::Clear(const ItemId& item) {
    const std::string name = item.Name();
    const auto count = items.Get(name);
    // Unlike RemoveItem, an entry at 0 is refused here and stays.
    if (!count || count->Value() < 1) return false;
    items.Remove(name);
    return true;
}

// Saving 2 and then 3 under one name leaves 5.
void LocationSlot::SaveLocationEvent(const std::string& name, int32_t count) {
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
