#pragma once

#include "data/profiles/ProfileId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ProfileId.
class ProfileIds : public ScriptableEnum<ProfileIds, ProfileId> {};

}  // namespace bw
