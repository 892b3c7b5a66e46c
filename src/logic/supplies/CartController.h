#pragma once

#include "data/supplies/CartInfo.h"
#include "foundation/Event.h"
#include "logic/supplies/IItemsContainer.h"
#include "logic/supplies/ItemsController.h"

namespace bw {

// One supply cart while its location runs: it holds up to its capacity of each item kind, and every item
// in it also counts in the location's store, so loading takes store capacity and taking frees it. Nothing
// of a cart is saved. Main thread only.
class CartController final : public IItemsContainer {
public:
    CartController(const CartInfo& info, ItemsController& items) : info(info), items(items) {}
    CartController(const CartController&) = delete;
    CartController& operator=(const CartController&) = delete;

    const CartInfo& Info() const { return info; }
    const Items& HeldItems() const override { return held; }
    bool IsEmpty() const { return held.empty(); }
    // Holds at least one kind, and every held kind up to the capacity.
    bool IsFull() const;

    // False when the cart holds its capacity of the item or the store refuses it.
    bool AddItem(const ItemId* item) override;
    // False when the cart holds none of the item; the item also leaves the store.
    bool TakeItem(const ItemId* item) override;
    // Takes every held item, kind by kind.
    void Clear();

    Event<const ItemId*> OnItemAdded;
    Event<const ItemId*> OnItemTaken;

private:
    const CartInfo& info;
    ItemsController& items;
    Items held;
};

}  // namespace bw
