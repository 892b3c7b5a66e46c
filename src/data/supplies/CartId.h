#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class CartIds;

// One supply cart of a location, saved and looked up by its name; its localization id is "cart_" and the
// lower-case name. The name tells the cart's kind: one containing "Food" carries meals, one containing
// "Cloth" clean clothes (compared ignoring case).
class CartId : public ScriptableEnum<CartIds, CartId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "cart"; }
};

}  // namespace bw

// Reading a stored CartId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/supplies/CartIds.h"  // IWYU pragma: export
