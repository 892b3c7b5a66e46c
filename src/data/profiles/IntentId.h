#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class IntentIds;

// One short-lived wish a unit may raise (to smoke, to walk about), saved and looked up by its name. Its
// text id is the lower-case name alone.
class IntentId : public ScriptableEnum<IntentIds, IntentId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

}  // namespace bw

// Reading a stored IntentId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/profiles/IntentIds.h"  // IWYU pragma: export
