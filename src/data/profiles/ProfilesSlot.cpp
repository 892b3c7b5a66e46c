/*
 * Keeps owned and permanently owned profiles as two separate lists of names, searched from the
 * front. A call that changes a list marks the slot dirty, and one that changes nothing does not.
 */
#include "data/profiles/ProfilesSlot.h"

#include <algorithm>

namespace bw {
namespace {

bool Holds(const std::vector<std::string>& names, const ProfileId& profile) {
    return std::ranges::find(names, profile.Name()) != names.end();
}

}  // namespace

std::vector<const ProfileId*> ProfilesSlot::OwnedProfileIds() const {
    std::vector<const ProfileId*> ids;
    for (const std::string& name : OwnedProfiles) {
        const ProfileId* id = nullptr;
        // A name the enumeration does not know is left out of the result but stays in the list.
        if (ProfileIds::TryGet(name, id)) ids.push_back(id);
    }
    return ids;
}

bool ProfilesSlot::IsOwned(const ProfileId& profile) const {
    return Holds(OwnedProfiles, profile);
}

bool ProfilesSlot::IsPermanentOwned(const ProfileId& profile) const {
    return Holds(PermanentOwnedProfiles, profile);
}

bool ProfilesSlot::SetOwned(const ProfileId& profile) {
    if (IsOwned(profile)) return false;
    OwnedProfiles.push_back(profile.Name());
    SetDirty();
    // Raised last, so that a listener that asks IsOwned already gets true.
    OnProfileOwned.Raise(&profile);
    return true;
}

bool ProfilesSlot::SetPermanentOwned(const ProfileId& profile) {
    if (IsPermanentOwned(profile)) return false;
    PermanentOwnedProfiles.push_back(profile.Name());
    SetDirty();
    return true;
}

void ProfilesSlot::UnOwned(const ProfileId& profile) {
    // Removing one entry is enough for names added by SetOwned, which refuses duplicates. The
    // permanent list is untouched and no event is raised.
    const auto found = std::ranges::find(OwnedProfiles, profile.Name());
    if (found == OwnedProfiles.end()) return;
    OwnedProfiles.erase(found);
    SetDirty();
}

}  // namespace bw
