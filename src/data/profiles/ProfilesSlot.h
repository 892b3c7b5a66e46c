#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/profiles/ProfileId.h"
#include "foundation/Event.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The profiles the player owns, and those owned for good, by entry name in the order first owned (names
// compared as exact text). Names that no longer name a profile stay and are skipped by OwnedProfileIds.
// Plain members: whoever changes them directly calls SetDirty().
class ProfilesSlot final : public Slot {
public:
    std::vector<std::string> OwnedProfiles;
    std::vector<std::string> PermanentOwnedProfiles;
    // A profile became owned; not saved.
    Event<const ProfileId*> OnProfileOwned;

    // The owned names that name a profile, in owned order, mapped anew at each call.
    std::vector<const ProfileId*> OwnedProfileIds() const;
    size_t OwnedProfilesCount() const { return OwnedProfiles.size(); }
    bool IsOwned(const ProfileId& profile) const;
    bool IsPermanentOwned(const ProfileId& profile) const;
    // False when already owned; else owns it, marks the slot dirty and raises OnProfileOwned.
    bool SetOwned(const ProfileId& profile);
    // False when already owned for good; else adds it and marks the slot dirty.
    bool SetPermanentOwned(const ProfileId& profile);
    // Removes an owned profile and marks the slot dirty; nothing for one not owned.
    void UnOwned(const ProfileId& profile);

    void Fields(engine::FieldVisitor& v) override {
        v("OwnedProfiles", OwnedProfiles);
        v("PermanentOwnedProfiles", PermanentOwnedProfiles);
    }
};

}  // namespace bw
