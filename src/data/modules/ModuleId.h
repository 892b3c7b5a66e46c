#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ModuleIds;

// One module kind (a room, a piece of equipment, a submodule), saved and looked up by its name. Its
// localization id is the lower-case name alone ("bed").
class ModuleId : public ScriptableEnum<ModuleIds, ModuleId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

}  // namespace bw

// Reading a stored ModuleId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/modules/ModuleIds.h"  // IWYU pragma: export
