#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ItemIds;

// One kind of goods a location produces and its units consume (a meal, clean clothes), saved and looked up
// by its name. Its localization id is "item_" and the lower-case name ("item_meal"). The order of the
// enumeration matters: the first entry is the food the kitchens make, the last the clothes of the laundry.
class ItemId : public ScriptableEnum<ItemIds, ItemId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "item"; }
};

}  // namespace bw

// Reading a stored ItemId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/supplies/ItemIds.h"  // IWYU pragma: export
