#pragma once

#include <string>
#include <vector>

#include "foundation/persistence/Slot.h"

namespace bw {

// The profiles the player owns, and those owned for good, by entry name in the order first owned. Plain
// members: whoever changes them calls SetDirty().
class ProfilesSlot final : public Slot {
public:
    std::vector<std::string> OwnedProfiles;
    std::vector<std::string> PermanentOwnedProfiles;

    void Fields(engine::FieldVisitor& v) override {
        v("OwnedProfiles", OwnedProfiles);
        v("PermanentOwnedProfiles", PermanentOwnedProfiles);
    }
};

}  // namespace bw
