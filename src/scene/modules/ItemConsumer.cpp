/*
 * Applies the effects of an item a unit carries to that unit while its action on the neighbouring
 * usable module is active. Each action start leads to Serve, which fixes the item, its record and
 * the length of the use, then subscribes to the action's active state. Turning active sets the
 * generators; turning inactive removes them and takes the item. FoodConsumer changes which item is
 * chosen, through ChooseItem, and leaves the rest of the path alone.
 */
#include "scene/modules/ItemConsumer.h"

#include <algorithm>

#include "data/supplies/ItemsInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/supplies/HeldItems.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/IAction.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"

namespace bw {

void ItemConsumer::Inject(engine::Container& container) {
    location = container.TryResolve<LocationController>();
    itemsInfo = container.TryResolve<ItemsInfo>();
}

void ItemConsumer::Fields(engine::FieldVisitor& v) {
    v("durationParamId", durationParamId);
}

void ItemConsumer::Awake() {
    usable = GetComponent<UsableModule>();
}

void ItemConsumer::Start() {
    if (usable == nullptr) return;
    starts = usable->ListenActionStart([this](IAction& action) { Serve(action); }, true);
}

void ItemConsumer::OnDestroy() {
    starts.Reset();
    watched.clear();
}

void ItemConsumer::Warn(const std::string& key, const std::string& message) {
    if (warned.insert(key).second) engine::Log::Warning(message, Object().Name());
}

const ItemId* ItemConsumer::ChooseItem(const IItemsContainer& container) const {
    return FirstHeldItem(container);
}

double ItemConsumer::DurationSeconds() {
    const IModuleView* view = usable->View();
    ModuleController* module = view ? view->Module() : nullptr;
    IParam* param = nullptr;
    // The param's value is read as game seconds. A missing param is reported only when an id was
    // set; without an id the use's length is taken silently.
    if (durationParamId && module && module->TryGetParam(durationParamId, param)) return param->Value();
    if (durationParamId)
        Warn("param " + durationParamId->Name(), "Item consumer's module has no param '" +
                                                     durationParamId->Name() + "'; the use's length is used");
    // The use's length in game time, as the generators count: the activity's own duration is in real
    // seconds, which would give the item's effect many times over.
    return usable->UsageDuration().TotalSeconds();
}

void ItemConsumer::Serve(IAction& action) {
    auto* body = dynamic_cast<UnitView*>(&action.ActorView());
    if (body == nullptr || body->Unit() == nullptr) return;
    const ItemId* item = ChooseItem(*body);
    if (item == nullptr) return;
    const ItemInfo* record = nullptr;
    if (!location || !itemsInfo || !itemsInfo->TryGet(location->Id(), item, record)) {
        Warn("item " + item->Name(), "Item consumer has no record of item '" + item->Name() + "'");
        return;
    }
    // Effects are spread per hour: 1800 seconds give 0.5, so an effect of 10 becomes a generator
    // value of 20. The check below also keeps zero out of that division.
    const double hours = DurationSeconds() / 3600.0;
    if (hours <= 0) {
        Warn("duration", "Item consumer's use has no length; its items give nothing");
        return;
    }

    // Entries of finished actions are dropped here, at the next served start; otherwise they would
    // stay until OnDestroy.
    std::erase_if(watched, [](const Watched& entry) {
        const auto held = entry.action.lock();
        return !held || held->IsDisposed().Value();
    });
    // The view may be gone when the action changes, so the callback keeps a handle and looks the
    // unit up each time. The weak pointer likewise keeps the list from prolonging the action's
    // life.
    engine::Handle<UnitView> user(*body);
    const std::weak_ptr<IAction> weak = action.weak_from_this();
    watched.push_back(
        {weak, action.IsActive().OnChanged().Subscribe([user, item, record, hours](const bool& active) {
             // Heard while the action lives, also while it is disposed of.
             UnitView* unitView = user.Get();
             UnitController* unit = unitView ? unitView->Unit() : nullptr;
             if (unit == nullptr) return;
             for (const ParamEffect& effect : record->UsageEffects().Effects()) {
                 if (active)
                     unit->SetGenerator(effect.ParamId(), item->Name(), effect.Value() / hours, false);
                 else
                     unit->RemoveGenerator(effect.ParamId(), item->Name());
             }
             // Takes the kind fixed at the start, without choosing again from what the unit holds
             // by now.
             if (!active) unitView->TakeItem(item);
         })});
}

void FoodConsumer::Inject(engine::Container& container) {
    ItemConsumer::Inject(container);
    scopeInfo = container.TryResolve<FoodInfo>();
}

void FoodConsumer::Fields(engine::FieldVisitor& v) {
    ItemConsumer::Fields(v);
    v("info", info);
}

const ItemId* FoodConsumer::ChooseItem(const IItemsContainer& container) const {
    // An asset set on the component wins over the one resolved from the container.
    return FirstHeldFood(container, info ? info.Get() : scopeInfo);
}

}  // namespace bw
