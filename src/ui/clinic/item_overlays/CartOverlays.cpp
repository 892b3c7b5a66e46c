/*
 * Keeps the set of cart counters in step with the schedule. Job starts, job ends and new cart
 * views all lead to UpdateOverlays, which goes through the location's carts and shows or hides
 * each according to IsShowTime. The map from cart to overlay is the shared state: ShowOverlay
 * consults it to avoid doubles, and HideOverlay uses it to find what to destroy. Repeating a pass
 * with nothing changed therefore has no effect on overlays already up.
 */
#include "ui/clinic/item_overlays/CartOverlays.h"

#include <algorithm>

#include "data/supplies/CartInfo.h"
#include "data/supplies/CartsInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationController.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/CartController.h"
#include "logic/supplies/CartsController.h"
#include "scene/CartView.h"
#include "ui/clinic/item_overlays/CartOverlay.h"

namespace bw {

void CartOverlays::Fields(engine::FieldVisitor& v) {
    v("overlayTemplate", overlayTemplate);
}

void CartOverlays::Inject(engine::Container& scope) {
    // Kept because overlays are created from this scope long after injection; it has to stay valid
    // for as long as they can be made.
    container = &scope;
    schedule = scope.TryResolve<ScheduleController>();
    location = scope.TryResolve<LocationController>();
    carts = scope.TryResolve<CartsController>();
    cartsView = scope.TryResolve<CartsView>();
    cartsInfo = scope.TryResolve<CartsInfo>();
}

void CartOverlays::Start() {
    if (schedule) {
        const auto update = [this](JobController&) { UpdateOverlays(); };
        subscriptions.push_back(schedule->OnJobStarted.Subscribe(
            Listener<JobController&>(ListenerKey::Of<&CartOverlays::UpdateOverlays>(this), Life(), update)));
        subscriptions.push_back(schedule->OnJobFinished.Subscribe(
            Listener<JobController&>(ListenerKey::Of<&CartOverlays::UpdateOverlays>(this), Life(), update)));
    }
    // A cart without a view is skipped by ShowOverlay, so the view's arrival needs a pass of its
    // own.
    if (cartsView) {
        subscriptions.push_back(cartsView->OnCartViewAdded.Subscribe(
            Listener<CartView&>(ListenerKey::Of<&CartOverlays::UpdateOverlays>(this), Life(),
                                [this](CartView&) { UpdateOverlays(); })));
    }
    // Covers jobs that were already running before the subscriptions above were made.
    UpdateOverlays();
}

void CartOverlays::OnDestroy() {
    subscriptions.clear();
    cartOverlays.clear();
}

// A record can remain after its object is gone, so both a missing record and an empty handle give
// null.
CartOverlay* CartOverlays::Find(const CartId* cart) {
    const auto found = cartOverlays.find(cart);
    engine::SceneObject* object = found == cartOverlays.end() ? nullptr : found->second.object.Get();
    return object ? object->GetComponent<CartOverlay>() : nullptr;
}

void CartOverlays::UpdateOverlays() {
    if (!cartsInfo || !location) return;
    for (const CartInfo* cart : cartsInfo->Get(location->Id())) {
        if (!cart) continue;
        if (IsShowTime(*cart)) {
            ShowOverlay(*cart);
        } else {
            HideOverlay(*cart);
        }
    }
}

// One and the same job must be listed for the cart and have the current time in its range. A
// listed job outside its hours plus an unlisted job within its hours still gives false. Without a
// schedule the answer is false as well, which hides the overlay.
bool CartOverlays::IsShowTime(const CartInfo& cart) const {
    if (!schedule) return false;
    const engine::DateTime now = schedule->CurrentTime().Value();
    return std::any_of(schedule->ActiveJobs().begin(), schedule->ActiveJobs().end(), [&](const auto& job) {
        const JobInfo& info = job->Info();
        return std::find(cart.activeJobs.begin(), cart.activeJobs.end(), info.Id()) !=
                   cart.activeJobs.end() &&
               info.TimeRangeContains(now);
    });
}

void CartOverlays::ShowOverlay(const CartInfo& cart) {
    const auto found = cartOverlays.find(cart.id);
    // A live overlay is left alone, while a record whose overlay is gone counts as none and is
    // made anew.
    if (found != cartOverlays.end() && !found->second.IsGone()) return;
    CartView* view = nullptr;
    CartController* controller = nullptr;
    // Nothing is recorded when a part is missing, so a later pass tries again.
    if (!cartsView || !carts || !cartsView->TryGet(cart.id, view) || !view ||
        !carts->TryGet(cart.id, controller) || !controller)
        return;
    // This cart's own view and controller go into the overlay's scope, where CartOverlay resolves
    // them by type.
    ShownOverlay shown = CreateOverlay(*this, container, overlayTemplate, "Cart",
                                       [view, controller](engine::ContainerBuilder& builder) {
                                           builder.RegisterInstance(*view);
                                           builder.RegisterInstance(*controller);
                                       });
    if (shown.IsGone()) return;
    // Assigning matters when a stale record is still under this key; a plain insert would keep the
    // old one.
    cartOverlays.insert_or_assign(cart.id, std::move(shown));
}

void CartOverlays::HideOverlay(const CartInfo& cart) {
    const auto found = cartOverlays.find(cart.id);
    if (found == cartOverlays.end()) return;
    // The object is destroyed before the erase, since the record holds the handle to it. If the
    // object is already gone, only the record is dropped.
    if (engine::SceneObject* object = found->second.object.Get()) GetWorld().Destroy(*object);
    cartOverlays.erase(found);
}

}  // namespace bw
