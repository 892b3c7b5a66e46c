#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ProfileIds;

// One profile (a patient's diagnosis), saved and looked up by its name. Its texts are "profile_" and the
// lower-case name, and that with "_desc".
class ProfileId : public ScriptableEnum<ProfileIds, ProfileId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "profile"; }
};

}  // namespace bw

// Reading a stored ProfileId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/profiles/ProfileIds.h"  // IWYU pragma: export
