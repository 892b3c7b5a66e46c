/*
 * Collects cart views from two directions: each CartView offers itself in its Start, and CartsView
 * searches below the location view in its own. Either may run first, because TryAdd refuses an id
 * it already holds.
 */
#include "scene/CartView.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "logic/supplies/CartsController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"

namespace bw {

void CartView::Inject(engine::Container& container) {
    cartViews = container.TryResolve<CartsView>();
}

void CartView::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("requiredModuleView", requiredModuleView);
}

void CartView::Start() {
    if (cartViews) cartViews->TryAdd(*this);
}

void CartsView::Inject(engine::Container& container) {
    carts = container.TryResolve<CartsController>();
    locationView = container.TryResolve<LocationView>();
}

void CartsView::Start() {
    if (!locationView) return;
    for (CartView* view : locationView->Object().GetComponentsInChildren<CartView>()) TryAdd(*view);
}

bool CartsView::TryAdd(CartView& view) {
    if (cartViews.contains(view.Id())) return false;
    cartViews.emplace(view.Id(), engine::Handle<CartView>(view));
    view.Object().SetParent(&Object(), true);
    if (locationView) {
        for (engine::Component* component : view.Object().GetComponents<engine::Component>())
            locationView->Register(*component);
    }
    // Raised last, so listeners find the view stored, moved and registered.
    OnCartViewAdded.Raise(view);
    return true;
}

bool CartsView::TryGet(const CartId* id, CartView*& view) const {
    const auto found = cartViews.find(id);
    // The entry outlives its view: a destroyed view leaves a handle that yields null, which counts
    // as not found, though TryAdd still refuses the id.
    view = found == cartViews.end() ? nullptr : found->second.Get();
    return view != nullptr;
}

}  // namespace bw
