/*
 * Keeps ownership as a list of names, with IndexOf as the single membership test. Because
 * TryOwnLocation checks it before appending, it adds no duplicates, and a null id is neither owned
 * nor added.
 */
#include "data/locations/LocationsSlot.h"

#include <memory>

namespace bw {

int32_t LocationsSlot::IndexOf(const LocationId* id) const {
    if (!id) return -1;
    for (int32_t i = 0; i < OwnedLocations.Count(); ++i) {
        const auto& entry = OwnedLocations[i];
        // Null entries are passed over here and in GetOwnedLocations, so the returned index still
        // counts them, as RemoveAt needs.
        if (entry && entry->Value() == id->Name()) return i;
    }
    return -1;
}

bool LocationsSlot::IsOwnedLocation(const LocationId* id) const {
    return IndexOf(id) >= 0;
}

bool LocationsSlot::TryOwnLocation(const LocationId* id) {
    if (!id || IsOwnedLocation(id)) return false;
    OwnedLocations.Add(std::make_shared<ReactiveValue<std::string>>(id->Name()));
    return true;
}

bool LocationsSlot::TryDisavowLocation(const LocationId* id) {
    const int32_t index = IndexOf(id);
    if (index < 0) return false;
    OwnedLocations.RemoveAt(index);
    return true;
}

std::vector<const LocationId*> LocationsSlot::GetOwnedLocations() const {
    std::vector<const LocationId*> owned;
    for (const auto& entry : OwnedLocations) {
        const LocationId* id = nullptr;
        if (entry && LocationIds::TryGet(entry->Value(), id)) owned.push_back(id);
    }
    return owned;
}

}  // namespace bw
