#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class UnitIds;

// One kind of unit (a kind of patient, of staff member, a visitor), saved and looked up by its name. Its
// localization id is the lower-case name alone ("guest"). Names hold no "_": a unit descriptor's text is
// split at the first one.
class UnitId : public ScriptableEnum<UnitIds, UnitId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

}  // namespace bw

// Reading a stored UnitId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/units/UnitIds.h"  // IWYU pragma: export
