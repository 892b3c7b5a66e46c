/*
 * Turns finished usages of a module into items on carts, paid for with params of the location's
 * root module. TryStartAction refuses an actor while no item is payable, and each stopped usage
 * runs Produce, which checks everything again because stock and params may have changed meanwhile.
 * Produce chooses a cart, then an item, adds it, pays and raises the event, in that order.
 * ItemFallbacks gives the kinds in order of preference, and FoodProducer overrides it to put the
 * current serving first.
 */
#include "scene/modules/ItemProducer.h"

#include <algorithm>
#include <numeric>

#include "data/supplies/ItemsInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "logic/locations/LocationController.h"
#include "logic/supplies/CartController.h"
#include "logic/supplies/CartsController.h"
#include "scene/CartView.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"

namespace bw {

void ItemProducer::Inject(engine::Container& container) {
    UsableModule::Inject(container);
    cartsView = container.TryResolve<CartsView>();
    locationView = container.TryResolve<LocationView>();
    itemsInfo = container.TryResolve<ItemsInfo>();
}

void ItemProducer::Fields(engine::FieldVisitor& v) {
    UsableModule::Fields(v);
    v("items", items);
    v("carts", carts);
}

std::vector<const ItemId*> ItemProducer::ItemFallbacks() const {
    return items;
}

LocationController* ItemProducer::Location() const {
    return locationView ? locationView->Location() : nullptr;
}

bool ItemProducer::TryStartAction(IActorView& actor, Picking picking, std::shared_ptr<Usage>& action) {
    // Cleared first, so a refusal leaves the caller with no action from an earlier call.
    action.reset();
    if (TryGetPayableItem() == nullptr) return false;
    return UsableModule::TryStartAction(actor, picking, action);
}

void ItemProducer::Start() {
    // Before the usable module's own start, so that this hears a stop before anyone the start adds.
    stops = SubscribeActionStopped([this](Usage&) { Produce(); });
    UsableModule::Start();
}

void ItemProducer::OnDestroy() {
    stops.Reset();
}

void ItemProducer::Warn(const std::string& key, const std::string& message) {
    // Records are looked up on every attempt, so each key is logged once to keep a lasting gap in
    // the data from flooding the log.
    if (warned.insert(key).second) engine::Log::Warning(message, LogContext());
}

const ItemInfo* ItemProducer::Record(const ItemId* item) {
    LocationController* location = Location();
    const ItemInfo* record = nullptr;
    if (item && location && itemsInfo && itemsInfo->TryGet(location->Id(), item, record)) return record;
    const std::string name = item ? item->Name() : std::string("null");
    Warn("item " + name, "Item producer '" + LogContext() + "' has no record of item '" + name + "'");
    return nullptr;
}

const ItemId* ItemProducer::TryGetPayableItem() {
    LocationController* location = Location();
    if (location == nullptr) return nullptr;
    ModuleController& root = location->RootModule();
    const std::vector<const ItemId*> kinds = ItemFallbacks();
    if (kinds.empty()) return nullptr;

    const ItemInfo* first = Record(kinds.front());
    IParam* capacity = nullptr;
    // One capacity, that of the first kind, limits the stock of all kinds together: with capacity
    // 10, stocks of 6 and 4 leave no room. If the root module lacks the param, no limit applies.
    if (first && root.TryGetParam(first->CapacityParamId(), capacity)) {
        int64_t stock = 0;
        for (const ItemId* kind : kinds) {
            if (kind == nullptr) continue;
            if (const auto count = location->Slot().items.Get(kind->Name())) stock += count->Value();
        }
        if (capacity->Value() <= static_cast<double>(stock)) return nullptr;
    }
    for (const ItemId* kind : kinds) {
        const ItemInfo* record = Record(kind);
        if (record == nullptr) continue;
        const auto effects = record->CreationEffects().Effects();
        // Each effect is tested on its own against the root module, and nothing is changed yet. A
        // kind without creation effects passes, since all_of holds for an empty range.
        if (std::ranges::all_of(effects,
                                [&root](const ParamEffect& effect) { return root.CanApplyEffect(effect); }))
            return kind;
    }
    return nullptr;
}

void ItemProducer::Pay(const ItemInfo& record) {
    // Location() is used unchecked: Produce gets here only after TryGetPayableItem returned an
    // item, which it cannot do without a location.
    ModuleController& root = Location()->RootModule();
    for (const ParamEffect& effect : record.CreationEffects().Effects()) {
        IParam* param = nullptr;
        // Effects are added with their sign, so a cost is a negative value: -2 takes a param from
        // 5 to 3.
        if (root.TryGetParam(effect.ParamId(), param)) param->SetValue(param->Value() + effect.Value());
    }
}

CartController* ItemProducer::ChooseCart() {
    CartsController* controllers = cartsView ? cartsView->Carts() : nullptr;
    if (controllers == nullptr) return nullptr;
    std::vector<CartController*> candidates;
    for (const CartId* id : carts) {
        CartView* view = nullptr;
        CartController* cart = nullptr;
        const std::string name = id ? id->Name() : std::string("null");
        if (!cartsView->TryGet(id, view) || view == nullptr) {
            Warn("cart view " + name,
                 "Item producer '" + LogContext() + "' finds no view of cart '" + name + "'");
            continue;
        }
        if (!controllers->TryGet(id, cart)) {
            Warn("cart " + name, "Item producer '" + LogContext() + "' finds no cart '" + name + "'");
            continue;
        }
        const ModuleView* required = view->RequiredModule();
        // A cart whose required module is not owned is left out without a warning, as this is a
        // normal state of play and not a gap in the data.
        if (required && !required->IsOwned()) continue;
        candidates.push_back(cart);
    }
    auto total = [](const CartController* cart) {
        const auto& held = cart->HeldItems();
        return std::accumulate(held.begin(), held.end(), int64_t{0},
                               [](int64_t sum, const auto& kind) { return sum + kind.second; });
    };
    // The emptiest cart comes first, and the stable sort keeps the configured order among equals.
    // Totals of 5, 2 and 2 put the second cart first; if it is full, the third is taken.
    std::ranges::stable_sort(candidates, {}, total);
    const auto found =
        std::ranges::find_if(candidates, [](const CartController* cart) { return !cart->IsFull(); });
    return found == candidates.end() ? nullptr : *found;
}

void ItemProducer::Produce() {
    CartController* cart = ChooseCart();
    if (cart == nullptr) return;
    // Having a cart is not enough: the item must be payable at this moment, or the usage ends
    // without a product.
    const ItemId* item = TryGetPayableItem();
    if (item == nullptr) return;
    const ItemInfo* record = Record(item);
    // The ingredients are paid only for an item a cart took: a cart may refuse a kind it holds its
    // capacity of, or the store may be full of it.
    if (record == nullptr || !cart->AddItem(item)) return;
    Pay(*record);
    OnItemProduced.Raise(item);
}

std::vector<const ItemId*> FoodProducer::ItemFallbacks() const {
    LocationController* location = Location();
    const ItemId* serving = location ? location->Slot().Serving() : nullptr;
    // A serving this producer does not make is ignored. With items A, B, C and serving B the
    // result is B, A, C, which also makes B's capacity param the one TryGetPayableItem checks.
    if (serving == nullptr || std::ranges::find(items, serving) == items.end()) return items;
    std::vector<const ItemId*> ordered{serving};
    for (const ItemId* kind : items) {
        if (kind != serving) ordered.push_back(kind);
    }
    return ordered;
}

}  // namespace bw
