#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ParamIds;

// One param of the clinic simulation: saved and looked up by its name, compared by identity. Its
// localization id is the lower-case name alone ("moneysoft").
class ParamId : public ScriptableEnum<ParamIds, ParamId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

}  // namespace bw

// Reading a stored ParamId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/params/ParamIds.h"  // IWYU pragma: export
