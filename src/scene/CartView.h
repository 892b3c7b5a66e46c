#pragma once

#include <map>

#include "data/supplies/CartId.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"

namespace bw {

class CartsController;
class CartsView;
class LocationView;
class ModuleView;

// The scene object of one supply cart, known by its cart id; its object also carries the cart's
// interactables. It makes itself known to the scene's carts view when it starts.
class CartView final : public engine::Component, public engine::IInjectable {
public:
    const CartId* id = nullptr;
    engine::Handle<ModuleView> requiredModuleView;

    const CartId* Id() const { return id; }
    // The module view whose module the cart needs; none when it needs none.
    ModuleView* RequiredModule() const { return requiredModuleView.Get(); }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    CartsView* cartViews = nullptr;
};

// The carts of the location scene by cart id: the first view of an id wins, is moved under this object
// (keeping its place) and hands its components to the location view, which keeps the carts among them.
class CartsView final : public engine::Component, public engine::IInjectable {
public:
    // False when a view of the same id is known already (or for no view).
    bool TryAdd(CartView& view);
    bool TryGet(const CartId* id, CartView*& view) const;
    CartsController* Carts() const { return carts; }
    Event<CartView&> OnCartViewAdded;

    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    std::map<const CartId*, engine::Handle<CartView>> cartViews;
    CartsController* carts = nullptr;
    LocationView* locationView = nullptr;
};

}  // namespace bw
