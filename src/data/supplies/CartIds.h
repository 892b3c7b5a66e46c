#pragma once

#include "data/supplies/CartId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every CartId.
class CartIds : public ScriptableEnum<CartIds, CartId> {};

}  // namespace bw
