#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/supplies/CartsInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "engine/core/Subscription.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/CartController.h"
#include "logic/supplies/ItemsController.h"
#include "logic/units/UnitsController.h"
#include "logic/units/UnitsLocation.h"

namespace bw {

// The supply carts of one location: kitchens fill the food carts and laundries the clothes carts during
// the carts' daily jobs, and a cart empties when its last job of the day ends and when the location stops
// being shown. When the location is shown, the carts start afresh: they are emptied, the stored counts
// are cleared and each kind's carts receive what its producers would have made so far of the running job.
// Main thread only; the location, its store, clock, units and tables must outlive it.
class CartsController {
public:
    static constexpr std::string_view FoodKind = "Food";
    static constexpr std::string_view ClothKind = "Cloth";

    CartsController(const CartsInfo& info, ItemsController& items, ScheduleController& schedule,
                    UnitsLocation location, const ItemsInfo& itemsInfo, UnitsController& units);
    CartsController(const CartsController&) = delete;
    CartsController& operator=(const CartsController&) = delete;

    const CartsInfo& Info() const { return info; }
    // The location's carts in the order of their ids.
    const std::vector<std::unique_ptr<CartController>>& Carts() const { return carts; }
    // False (and none) when the location has no such cart.
    bool TryGet(const CartId* id, CartController*& cart) const;

private:
    struct Kind {
        std::string_view name;
        std::vector<CartController*> carts;
    };
    struct Counts {
        int32_t diningSectors = 0;
        int32_t bathroomRooms = 0;
        int32_t chefs = 0;
        std::vector<ModuleController*> kitchens;
        std::vector<ModuleController*> laundries;
    };

    void ClearItemCounts();
    void OnActivated(bool active);
    void CatchUp();
    Counts Count() const;
    void Fill(const Kind& kind, Counts& counts);
    // The running job's share of its window in seconds: the first active job of the cart.
    double ElapsedSeconds(const CartInfo& cart) const;
    int32_t ModulesWithOwnedSubmodule(const ModuleId* kind, const ModuleId* submodule) const;
    std::vector<ModuleController*> Owned(const ModuleId* kind) const;

    const CartsInfo& info;
    ItemsController& items;
    ScheduleController& schedule;
    UnitsLocation location;
    const ItemsInfo& itemsInfo;
    UnitsController& units;
    std::vector<std::unique_ptr<CartController>> carts;
    std::map<const CartId*, CartController*> named;
    std::vector<Kind> kinds;
    const ModuleId* sector;
    const ModuleId* rooms;
    const ModuleId* laundryWasher;
    const ModuleId* kitchenBurner;
    const ModuleId* kitchenFryer;
    const ModuleId* dinningRoom;
    const ModuleId* bathroom;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
