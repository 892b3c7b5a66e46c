/*
 * Gives units of one group an item from the supply carts when their action on the neighbouring
 * interactable stops being active. Serve picks a cart and fixes the item kind at the start of the
 * action, and the subscription it stores picks a cart again on each change of the active state.
 * FoodDistributor narrows the kind to food and wraps the cart choice, so that a failed choice
 * sends a message, held back by a flag until the eating job finishes.
 */
#include "scene/modules/ItemDistributor.h"

#include <algorithm>

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/CartController.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/HeldItems.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IInteractable.h"
#include "scene/units/UnitView.h"

namespace bw {

void ItemDistributor::Inject(engine::Container& container) {
    carts = container.TryResolve<CartsController>();
}

void ItemDistributor::Fields(engine::FieldVisitor& v) {
    v("targetUnitsGroup", targetUnitsGroup);
    v("sourceCartIds", sourceCartIds);
}

void ItemDistributor::Awake() {
    interactable = GetComponent<IInteractable>();
}

void ItemDistributor::Start() {
    if (interactable == nullptr) return;
    starts = interactable->ListenActionStart([this](IAction& action) { Serve(action); }, true);
}

void ItemDistributor::OnDestroy() {
    // The callbacks capture this component, so both the start listener and the watched actions are
    // let go here.
    starts.Reset();
    watched.clear();
}

const ItemId* ItemDistributor::ChooseItem(const IItemsContainer& container) const {
    return FirstHeldItem(container);
}

bool ItemDistributor::TryChooseCart(std::span<const CartId* const> ids, CartController*& cart) {
    cart = nullptr;
    if (carts == nullptr) return false;
    // The order of the ids is the preference; how full the carts are plays no part beyond skipping
    // empty ones. An unknown id is warned about once and passed over.
    for (const CartId* id : ids) {
        CartController* found = nullptr;
        if (!carts->TryGet(id, found)) {
            if (warned.insert(id).second)
                engine::Log::Warning(
                    "Item distributor finds no cart '" + (id ? id->Name() : std::string("null")) + "'",
                    Object().Name());
            continue;
        }
        if (std::ranges::find(sourceCartIds, id) == sourceCartIds.end() || found->IsEmpty()) continue;
        cart = found;
        return true;
    }
    return false;
}

void ItemDistributor::Serve(IAction& action) {
    auto* body = dynamic_cast<UnitView*>(&action.ActorView());
    if (body == nullptr || !body->IsContained(targetUnitsGroup)) return;
    CartController* cart = nullptr;
    if (!TryChooseCart(sourceCartIds, cart)) return;
    // The kind is settled now and handed over at the end, even if another cart is chosen by then.
    const ItemId* item = ChooseItem(*cart);
    if (item == nullptr) return;

    std::erase_if(watched, [](const Watched& entry) {
        const auto held = entry.action.lock();
        return !held || held->IsDisposed().Value();
    });
    engine::Handle<UnitView> receiver(*body);
    const std::weak_ptr<IAction> weak = action.weak_from_this();
    watched.push_back(
        {weak, action.IsActive().OnChanged().Subscribe([this, receiver, item](const bool& active) {
             // Heard while the action lives, also while it is disposed of.
             CartController* now = nullptr;
             // The cart is looked up anew because stock may have changed since the start. As the
             // call comes before the test of `active`, FoodDistributor can announce a shortage
             // when the action turns active too.
             const bool found = TryChooseCart(sourceCartIds, now);
             if (active) return;
             UnitView* unit = receiver.Get();
             // If no cart qualifies any more, the unit still gets the item and no stock is
             // reduced. If one does but TakeItem returns false, the unit gets nothing.
             if (unit && (!found || now->TakeItem(item))) unit->AddItem(item);
         })});
}

void FoodDistributor::Inject(engine::Container& container) {
    ItemDistributor::Inject(container);
    scopeInfo = container.TryResolve<FoodInfo>();
    messages = container.TryResolve<IMessageSender<GameMessage>>();
    schedule = container.TryResolve<ScheduleController>();
}

void FoodDistributor::Fields(engine::FieldVisitor& v) {
    ItemDistributor::Fields(v);
    v("info", info);
}

void FoodDistributor::Start() {
    ItemDistributor::Start();
    // Without a schedule nothing clears `shown`, so the message goes out at most once.
    if (schedule == nullptr) return;
    jobFinished = schedule->OnJobFinished.Subscribe([this](JobController& job) {
        const FoodInfo* food = Food();
        if (food && job.Info().Id() == food->EatJobId()) shown = false;
    });
}

void FoodDistributor::OnDestroy() {
    jobFinished.Reset();
    ItemDistributor::OnDestroy();
}

const ItemId* FoodDistributor::ChooseItem(const IItemsContainer& container) const {
    return FirstHeldFood(container, Food());
}

bool FoodDistributor::TryChooseCart(std::span<const CartId* const> ids, CartController*& cart) {
    if (ItemDistributor::TryChooseCart(ids, cart)) return true;
    const FoodInfo* food = Food();
    // The flag is set only when there is a message and a sender, so a missing one does not use up
    // the announcement.
    if (!shown && food && messages) {
        shown = true;
        messages->Send(food->NotEnoughFoodMessage());
    }
    return false;
}

}  // namespace bw
