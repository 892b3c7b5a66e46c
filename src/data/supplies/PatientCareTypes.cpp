/*
 * Binds the item, cart, food, visiting and garbage types to dotted type names in the given
 * registry, each with engine::Asset as its base.
 */
#include "data/supplies/PatientCareTypes.h"

#include "data/supplies/CartIds.h"
#include "data/supplies/CartsInfo.h"
#include "data/supplies/FoodInfo.h"
#include "data/supplies/GarbageInfo.h"
#include "data/supplies/ItemIds.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/VisitingInfo.h"

namespace bw {

void PatientCareTypes::Register(engine::TypeRegistry& registry) {
    // An id type and its enumeration are registered separately; neither call covers the other.
    registry.Register<ItemId>("Game.Data.Items.ItemId").Base<engine::Asset>();
    registry.Register<ItemIds>("Game.Data.Items.ItemIds").Base<engine::Asset>();
    registry.Register<ItemsInfo>("Game.Data.Items.ItemsInfo").Base<engine::Asset>();
    registry.Register<CartId>("Game.Data.Carts.CartId").Base<engine::Asset>();
    registry.Register<CartIds>("Game.Data.Carts.CartIds").Base<engine::Asset>();
    registry.Register<CartsInfo>("Game.Data.Carts.CartsInfo").Base<engine::Asset>();
    // The dotted name need not follow the class or its header's folder: this one sits under Carts
    // beside the cart types.
    registry.Register<FoodInfo>("Game.Data.Carts.FoodInfo").Base<engine::Asset>();
    registry.Register<VisitingInfo>("Game.Data.Visiting.VisitingInfo").Base<engine::Asset>();
    registry.Register<GarbageInfo>("Game.Data.Garbage.GarbageInfo").Base<engine::Asset>();
}

}  // namespace bw
