#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/supplies/CartId.h"
#include "data/supplies/ItemId.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "scene/modules/UsableModule.h"

namespace bw {

class CartController;
class CartsView;
class ItemInfo;
class ItemsInfo;
class LocationController;
class LocationView;

// A usable module that makes items: whenever a use of it ends it puts one item of the first kind the
// location can pay for into the emptiest of its carts that has room, and pays the kind's ingredients from
// the location only once the cart took the item. A use starts only while some kind could be paid and the
// location's stock of its kinds is below their capacity.
class ItemProducer : public UsableModule {
public:
    std::vector<const ItemId*> items;
    std::vector<const CartId*> carts;
    // Raised after an item went into a cart.
    Event<const ItemId*> OnItemProduced;

    using UsableModule::TryStartAction;
    bool TryStartAction(IActorView& actor, Picking picking, std::shared_ptr<Usage>& action) override;

    // The kind that would be made now; none while the stock is full or nothing can be paid.
    const ItemId* PayableItem() { return TryGetPayableItem(); }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // The kinds in order of preference: by default `items` as configured.
    virtual std::vector<const ItemId*> ItemFallbacks() const;
    LocationController* Location() const;

    void Start() override;
    void OnDestroy() override;

private:
    const ItemId* TryGetPayableItem();
    const ItemInfo* Record(const ItemId* item);
    CartController* ChooseCart();
    void Pay(const ItemInfo& record);
    void Produce();
    void Warn(const std::string& key, const std::string& message);

    CartsView* cartsView = nullptr;
    LocationView* locationView = nullptr;
    const ItemsInfo* itemsInfo = nullptr;
    engine::Subscription stops;
    std::set<std::string> warned;
};

// The kitchen: the location's current serving first, then its other kinds as configured.
class FoodProducer final : public ItemProducer {
protected:
    std::vector<const ItemId*> ItemFallbacks() const override;
};

}  // namespace bw
