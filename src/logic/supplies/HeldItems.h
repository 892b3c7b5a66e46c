#pragma once

#include "data/supplies/ItemId.h"
#include "logic/supplies/IItemsContainer.h"

namespace bw {

class FoodInfo;

// The first kind the holder holds; none when it holds nothing.
const ItemId* FirstHeldItem(const IItemsContainer& holder);
// The first kind the holder holds that the meals' record counts as food; none without a record.
const ItemId* FirstHeldFood(const IItemsContainer& holder, const FoodInfo* food);

}  // namespace bw
