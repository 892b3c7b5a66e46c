#pragma once

#include <memory>
#include <vector>

#include "data/modules/ModuleId.h"
#include "data/params/ParamEffect.h"
#include "engine/objects/Handle.h"
#include "scene/CartView.h"
#include "scene/interaction/Action.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/Interactable.h"

namespace bw {

class CartController;
class CartsController;
class InteractableCartAction;
class ItemsInfo;
class LocationView;
class ModuleView;
class Moveable;

// An activity at a cart: nothing beyond the base record.
class InteractableCartActionInfo final : public ActionInfo {};

// A supply cart that units take one item from, getting that item's effects on their params (raised by
// the effected module's params of the same ids, when it has one). Its entity is the cart's view on the
// same object; a cart whose id the location's carts do not hold refuses every start, and so does a cart
// that is pushed around (a movable object on the same object) until it stands at its destination.
class InteractableCart final
    : public Interactable<CartView, InteractableCartActionInfo, InteractableCartAction> {
public:
    const ModuleId* effectedModuleId = nullptr;

    InteractableCart();
    ~InteractableCart() override;

    CartView* Entity() const override { return cartView; }
    // None until started, and for an id the location does not hold.
    CartController* Cart() const { return cart; }

    // Takes one item of the cart's first kind and answers its effects on its user; none (and nothing
    // taken) for an empty cart, an item without a record here or one the cart refuses to give.
    std::vector<ParamEffect> GetInteractionEffects();

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    bool AllowStartAction() const override;
    std::unique_ptr<InteractableCartAction> CreateAction(InteractableCartActionInfo& activity,
                                                         IActorView& actor) override;

private:
    engine::Handle<ModuleView> effectedModuleView;
    engine::Handle<Moveable> moveable;
    CartView* cartView = nullptr;
    CartController* cart = nullptr;
    CartsController* carts = nullptr;
    const ItemsInfo* itemsInfo = nullptr;
    LocationView* locationView = nullptr;
};

class InteractableCartAction final : public Action<InteractableCartActionInfo, InteractableCart> {
public:
    using Action::Action;
};

}  // namespace bw
