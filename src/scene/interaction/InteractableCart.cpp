/*
 * Connects a cart in the scene with the supply data behind it. Awake finds the components on the
 * same object, Inject fetches the services, and Start uses both to look up the cart's controller
 * and the module view. Starting an action depends on that controller, and so does taking an item,
 * which turns the item's usage effects into values for the caller to apply.
 */
#include "scene/interaction/InteractableCart.h"

#include "data/params/IParam.h"
#include "data/supplies/ItemsInfo.h"
#include "engine/di/Container.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/supplies/CartsController.h"
#include "scene/CartView.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/interaction/Moveable.h"

namespace bw {

InteractableCart::InteractableCart() = default;
InteractableCart::~InteractableCart() = default;

void InteractableCart::Awake() {
    cartView = GetComponent<CartView>();
    if (auto* pushed = GetComponent<Moveable>()) moveable = engine::Handle<Moveable>(*pushed);
}

bool InteractableCart::AllowStartAction() const {
    const Moveable* pushed = moveable.Get();
    // An object without a Moveable passes the second test, so only the cart lookup decides there.
    return cart != nullptr && (pushed == nullptr || pushed->IsDelivered());
}

void InteractableCart::Inject(engine::Container& container) {
    Interactable::Inject(container);
    carts = container.TryResolve<CartsController>();
    itemsInfo = container.TryResolve<ItemsInfo>();
    locationView = container.TryResolve<LocationView>();
}

void InteractableCart::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("effectedModuleId", effectedModuleId);
}

void InteractableCart::Start() {
    Interactable::Start();
    const std::vector<ModuleView*>* views = nullptr;
    // Only the first view of the module is used, and the handle stays empty if no module is set or
    // no view is found.
    if (effectedModuleId && locationView && locationView->TryGet(effectedModuleId, views) && !views->empty())
        effectedModuleView = engine::Handle<ModuleView>(views->front());
    // A missing view, missing service or failed lookup all end with a null cart, which
    // AllowStartAction reads as a refusal.
    if (!cartView || !carts || !carts->TryGet(cartView->Id(), cart)) cart = nullptr;
}

std::vector<ParamEffect> InteractableCart::GetInteractionEffects() {
    std::vector<ParamEffect> effects;
    if (!cart || cart->IsEmpty() || !itemsInfo) return effects;
    // The emptiness check above must come first, since begin() of an empty collection cannot be
    // dereferenced.
    const ItemId* kind = cart->HeldItems().begin()->first;
    const LocationController* location = locationView ? locationView->Location() : nullptr;
    const ItemInfo* record = nullptr;
    if (!location || !itemsInfo->TryGet(location->Id(), kind, record) || !record) return effects;
    // The item is taken only after its record is found, so a failed lookup costs the cart nothing.
    if (!cart->TakeItem(kind)) return effects;
    ModuleController* module = effectedModuleView.Get() ? effectedModuleView.Get()->Module() : nullptr;
    for (const ParamEffect& effect : record->UsageEffects().Effects()) {
        IParam* param = nullptr;
        double value = effect.Value();
        // The module's value is added, also for a multiplier: an effect of 5 with a module param
        // of 3 yields 8. Without a matching param the effect keeps its own 5.
        if (module && module->TryGetParam(effect.ParamId(), param) && param) value += param->Value();
        effects.emplace_back(effect.ParamId(), effect.IsMultiplier(), value);
    }
    return effects;
}

std::unique_ptr<InteractableCartAction> InteractableCart::CreateAction(InteractableCartActionInfo& activity,
                                                                       IActorView& actor) {
    return std::make_unique<InteractableCartAction>(activity, *this, actor);
}

}  // namespace bw
