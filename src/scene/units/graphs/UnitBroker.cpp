/*
 * Relays what happens to one unit into graph events and graph variables. Awake looks up the body
 * and the variables component and disables the broker if either is absent; Start then subscribes
 * to the body's events, the follow flags, the saved module and the listed params. Start and its
 * callbacks use both pointers without a check, so they depend on Awake having found them. The
 * location view comes from Inject and may be null, which is tested before each lookup.
 */
#include "scene/units/graphs/UnitBroker.h"

#include <optional>

#include "data/params/IParam.h"
#include "data/units/UnitState.h"
#include "engine/di/Container.h"
#include "engine/graph/GraphBehaviour.h"
#include "engine/graph/GraphVariables.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/units/UnitController.h"
#include "scene/GarbageItemView.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/Moveable.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/UnitView.h"
#include "scene/units/graphs/GraphEvents.h"

namespace bw {

void UnitBroker::Fields(engine::FieldVisitor& v) {
    v("paramsAsVars", paramsAsVars);
}

void UnitBroker::Inject(engine::Container& container) {
    // The result may be null; module lookups then count as finding no view.
    locationView = container.TryResolve<LocationView>();
}

engine::GraphEventBus& UnitBroker::Bus() const {
    return engine::GraphBehaviour::BusOf(Object());
}

void UnitBroker::Awake() {
    unitView = GetComponent<UnitView>();
    // The variables are looked up only beside a body, so the single test below covers both
    // absences.
    variables = unitView ? GetComponent<engine::GraphVariables>() : nullptr;
    if (!variables) SetEnabled(false);
}

void UnitBroker::SetModuleVariable(ModuleView* view) {
    // The change callback in Start also passes null here, so that the variable does not go on
    // naming a module the unit has left.
    variables->Variables().Set(ModuleVariable, GraphArgument::From(view));
}

void UnitBroker::Start() {
    UnitView& body = *unitView;
    // Wraps each event in a subscription that adds the bus and the body to the event's own
    // argument. `raise` is captured by value because the callback outlives this call of Start, and
    // Bus() is evaluated at each raise, not once at subscription.
    auto forward = [this, &body](auto& event, auto raise) {
        subscriptions.push_back(
            event.Subscribe([this, &body, raise](auto argument) { raise(Bus(), &body, argument); }));
    };
    forward(body.OnPersisted, [](auto& bus, UnitView* unit, bool persistent) {
        EventUnitPersistent::Trigger(bus, unit, persistent);
    });
    forward(body.OnInteractPlaceStart, [](auto& bus, UnitView* unit, InteractablePlace* place) {
        EventUnitPlaceActionStart::Trigger(bus, unit, place);
    });
    forward(body.OnInteractPlaceFinish, [](auto& bus, UnitView* unit, InteractablePlace* place) {
        EventUnitPlaceActionFinish::Trigger(bus, unit, place);
    });
    forward(body.OnInteractUnitStart, [](auto& bus, UnitView* unit, InteractableUnit* interactable) {
        EventUnitInteractUnitStart::Trigger(bus, unit, interactable);
    });
    forward(body.OnInteractUnitFinish, [](auto& bus, UnitView* unit, InteractableUnit* interactable) {
        EventUnitInteractUnitFinish::Trigger(bus, unit, interactable);
    });
    forward(body.OnUsageStart, [](auto& bus, UnitView* unit, UsableModule* usable) {
        EventUnitUsingStart::Trigger(bus, unit, usable);
    });
    forward(body.OnUsageFinish, [](auto& bus, UnitView* unit, UsableModule* usable) {
        EventUnitUsingFinish::Trigger(bus, unit, usable);
    });
    forward(body.OnMoveStart, [](auto& bus, UnitView* unit, Moveable* moveable) {
        EventUnitMoveStart::Trigger(bus, unit, moveable);
    });
    forward(body.OnMoveFinish, [](auto& bus, UnitView* unit, Moveable* moveable) {
        EventUnitMoveFinish::Trigger(bus, unit, moveable);
    });
    forward(body.OnInteractCartStart, [](auto& bus, UnitView* unit, InteractableCart* cart) {
        EventUnitInteractCartStart::Trigger(bus, unit, cart);
    });
    forward(body.OnInteractCartFinish, [](auto& bus, UnitView* unit, InteractableCart* cart) {
        EventUnitInteractCartFinish::Trigger(bus, unit, cart);
    });
    forward(body.OnCleanStart, [](auto& bus, UnitView* unit, GarbageItemView* item) {
        EventUnitCleanStart::Trigger(bus, unit, item);
    });
    forward(body.OnCleanFinish, [](auto& bus, UnitView* unit, GarbageItemView* item) {
        EventUnitCleanFinish::Trigger(bus, unit, item);
    });
    forward(body.OnGoStart, [](auto& bus, UnitView* unit, engine::SceneObject* place) {
        EventUnitGoStart::Trigger(bus, unit, place);
    });
    // The end of a walk is raised as EventUnitCome; its name does not follow the Start/Finish
    // pairs above.
    forward(body.OnGoFinish, [](auto& bus, UnitView* unit, engine::SceneObject* place) {
        EventUnitCome::Trigger(bus, unit, place);
    });
    // Unset counts as false.
    forward(body.IsFollowing().OnChanged(), [](auto& bus, UnitView* unit, const std::optional<bool>& flag) {
        EventUnitFollowing::Trigger(bus, unit, flag.value_or(false));
    });
    forward(body.IsFollowed().OnChanged(), [](auto& bus, UnitView* unit, const std::optional<bool>& flag) {
        EventUnitFollowed::Trigger(bus, unit, flag.value_or(false));
    });

    // A body without a controller still relays everything subscribed so far, but gets no module or
    // param variables.
    UnitController* unit = body.Unit();
    if (!unit) return;
    subscriptions.push_back(unit->State().ModuleChanged().Subscribe(
        [this, &body](const ModuleDescriptor& descriptor, const engine::DateTime&) {
            ModuleView* view = nullptr;
            // The pointer is reset when the lookup fails, so a value left in it by the lookup can
            // never be published.
            if (!locationView || !locationView->TryGet(descriptor, view)) view = nullptr;
            // The variable is set before the event is raised, so a graph that reacts to the event
            // already reads the new module.
            SetModuleVariable(view);
            EventUnitModuled::Trigger(Bus(), &body, view);
        }));
    ModuleView* current = nullptr;
    // The starting module only fills the variable: no event is raised for it, and without a view
    // the variable stays as it was.
    if (locationView && locationView->TryGet(unit->State().Module(), current)) SetModuleVariable(current);

    for (const ParamId* id : paramsAsVars) {
        IParam* param = nullptr;
        // Null entries and params this unit does not have are skipped, and no variable is written
        // for them.
        if (!id || !unit->TryGetParam(id, param)) continue;
        const std::string name = id->ToLocalizationId();
        // The name is captured by value because the callback outlives this pass of the loop.
        auto publish = [this, name](const double& value) { variables->Variables().Set(name, value); };
        subscriptions.push_back(param->OnChanged().Subscribe(publish));
        // The subscription covers later changes; this call gives the variable its starting value.
        publish(param->Value());
    }
}

}  // namespace bw
