/*
 * Makes the units' scene components, the verbs of a body and the values passed between nodes known
 * to the engine by name. The work is split by registry: one Register names the components, the
 * other sets up enums, native classes, ids, events and nodes, and AddVerbs describes UnitView on a
 * type builder supplied by the caller. Names that graph values carry come from GraphClass, the
 * same source the node ports use, so a port and its conversion agree on them.
 */
#include "scene/units/graphs/UnitGraphTypes.h"

#include "data/modules/ModuleId.h"
#include "data/units/UnitSkinId.h"
#include "engine/graph/NativeValues.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "scene/GarbageItemView.h"
#include "scene/ModuleView.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/Moveable.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/Fightable.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/UnitView.h"
#include "scene/units/graphs/GraphEvents.h"
#include "scene/units/graphs/InteractableSound.h"
#include "scene/units/graphs/LocationVariables.h"
#include "scene/units/graphs/SceneEventHubs.h"
#include "scene/units/graphs/UnitBroker.h"
#include "scene/units/graphs/UnitGraphNodes.h"

namespace bw {

// Each component gets a fixed text name and Component as its base. The text is separate from the
// C++ name, so renaming a class here does not change the name it is registered under, while
// editing the text does.
void UnitGraphTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<UnitBroker>("Game.Scene.Units.Graphs.UnitBroker").Base<engine::Component>();
    registry.Register<UnitsBroker>("Game.Scene.Units.Graphs.UnitsBroker").Base<engine::Component>();
    registry.Register<BattleEvents>("Game.Scene.Units.Graphs.BattleEvents").Base<engine::Component>();
    registry.Register<NecessitiesEvents>("Game.Scene.Units.Graphs.NecessitiesEvents")
        .Base<engine::Component>();
    registry.Register<ResearchesEvents>("Game.Scene.Units.Graphs.ResearchesEvents").Base<engine::Component>();
    registry.Register<ScheduleEvents>("Game.Scene.Units.Graphs.ScheduleEvents").Base<engine::Component>();
    registry.Register<InteractableSound>("Game.Scene.Units.Graphs.InteractableSound")
        .Base<engine::Component>();
    registry.Register<LocationVariables>("Game.Scene.Units.Graphs.LocationVariables")
        .Base<engine::Component>();
}

// Binds names to member functions, with the argument names listed in the order of the C++
// parameters. When a signature in UnitView changes, its entry here has to change with it, and the
// argument names must be kept in step by hand.
void UnitGraphTypes::AddVerbs(engine::TypeBuilder<UnitView>& body) {
    // Overloaded members need their signature spelled out in the template arguments, because the
    // bare member name would be ambiguous. Overloads share one registered name and differ in their
    // arguments: "TryUse" appears twice, "Go" and "TryInteract" four times each. A `*&` argument,
    // as in "TryConstruct" and "TryFight", is one the method can write its result to. Of the
    // properties, only "Module" is given a setter, so the others are read-only here.
    body.Method<bool, const ModuleId*, MoveSpeed, bool>("TryUse", &UnitView::TryUse,
                                                        {"moduleId", "speed", "reuseOnComplete"})
        .Method<bool, const ModuleId*, ModuleView*, MoveSpeed, bool>(
            "TryUse", &UnitView::TryUse, {"moduleId", "parentView", "speed", "reuseOnComplete"})
        .Method("TryUseHome", &UnitView::TryUseHome, {"moduleId", "speed", "reuseOnComplete"})
        .Method("TryQueue", &UnitView::TryQueue, {"moduleId", "reuseOnComplete"})
        .Method<void, const ModuleId*, MoveSpeed>("Go", &UnitView::Go, {"targetModuleId", "moveSpeed"})
        .Method<void, ModuleView*, MoveSpeed>("Go", &UnitView::Go, {"targetModuleView", "moveSpeed"})
        .Method<void, const ModuleId*, UnitView*, MoveSpeed>(
            "Go", &UnitView::Go, {"targetModuleId", "followUnitView", "moveSpeed"})
        .Method<void, ModuleView*, UnitView*, MoveSpeed>("Go", &UnitView::Go,
                                                         {"targetModuleView", "followUnitView", "moveSpeed"})
        .Method("GoHome", &UnitView::GoHome, {"moveSpeed"})
        .Method("Follow", &UnitView::Follow, {"followUnitView"})
        .Method("GoAsync", &UnitView::GoAsync, {"targetSpace", "targetPosition", "moveSpeed"})
        .Method("TryMove", &UnitView::TryMove, {"match", "back"})
        .Method<bool, ConstructableModule*&>("TryConstruct", &UnitView::TryConstruct, {"constructable"})
        .Method<bool, MoveSpeed>("TryInteract", &UnitView::TryInteract, {"speed"})
        .Method<bool, const std::string&, MoveSpeed>("TryInteract", &UnitView::TryInteract,
                                                     {"match", "speed"})
        .Method<bool, const std::string&, Picking, MoveSpeed>("TryInteract", &UnitView::TryInteract,
                                                              {"match", "picking", "speed"})
        .Method<bool, UnitView*>("TryInteract", &UnitView::TryInteract, {"unitView"})
        .Method("TryInteractSelf", &UnitView::TryInteractSelf)
        .Method("TryInteractWithCart", &UnitView::TryInteractWithCart, {"match", "speed"})
        .Method("TryClean", &UnitView::TryClean, {"speed"})
        .Method("TryJoinBattle", &UnitView::TryJoinBattle)
        .Method<bool, Fightable*&>("TryFight", &UnitView::TryFight, {"enemy"})
        .Method("Persist", &UnitView::Persist)
        .Method("Unpersist", &UnitView::Unpersist)
        .Method("RemoveSelf", &UnitView::RemoveSelf, {"silentExit"})
        .Method("Disappear", &UnitView::Disappear)
        .Method("Cancel", &UnitView::Cancel)
        .Method("CancelAndCleanUp", &UnitView::CancelAndCleanUp)
        .Method("SpawnHome", &UnitView::SpawnHome)
        .Method("TrySpawnHome", &UnitView::TrySpawnHome)
        .Method("DropItems", &UnitView::DropItems)
        .Method("SetMoveSpeed", &UnitView::SetMoveSpeed, {"speed"})
        .Method("ApplySkin", &UnitView::ApplySkin, {"skinId"})
        .Method("DiscardSkin", &UnitView::DiscardSkin, {"skinId"})
        .Method("HomeModule", &UnitView::HomeModule)
        .Method("IsInsideHomeModule", &UnitView::IsInsideHomeModule)
        .Property("Module", &UnitView::Module, &UnitView::SetModule)
        .Property("IsPersistent", &UnitView::IsPersistent)
        .Property("IsFatal", &UnitView::IsFatal)
        .Property("IsSpawned", &UnitView::IsSpawned)
        .Property("RecoveryThreshold", &UnitView::RecoveryThreshold);
}

// Registers the enums, classes and ids first, then the events and nodes whose ports refer to such
// types by name. Enums and ids are given the type table of `nodes` as well as a native conversion;
// the component classes go to `natives` alone.
void UnitGraphTypes::Register(engine::NodeRegistry& nodes, engine::NativeValues& natives) {
    // The texts are the names the values go by, paired by hand with the enumerators. A new
    // MoveSpeed enumerator needs a pair here before it has a name.
    natives.RegisterEnum<MoveSpeed>(nodes.Types(), "MoveSpeed",
                                    {{"Unchanged", MoveSpeed::Unchanged},
                                     {"Walk", MoveSpeed::Walk},
                                     {"Run", MoveSpeed::Run},
                                     {"Stay", MoveSpeed::Stay}});
    // The same pairing for the way TryInteract picks among its matches; a new enumerator needs its
    // own pair.
    natives.RegisterEnum<Picking>(
        nodes.Types(), "Picking",
        {{"Fast", Picking::Fast}, {"Random", Picking::Random}, {"Nearest", Picking::Nearest}});
    // The scene classes that can travel as objects in graph values. An event or verb that passes a
    // further component class needs a line here as well, under the GraphClass name its port uses.
    natives.RegisterComponent<UnitView>(GraphClass<UnitView>::Name);
    natives.RegisterComponent<ModuleView>(GraphClass<ModuleView>::Name);
    natives.RegisterComponent<UsableModule>(GraphClass<UsableModule>::Name);
    natives.RegisterComponent<ConstructableModule>(GraphClass<ConstructableModule>::Name);
    natives.RegisterComponent<Moveable>(GraphClass<Moveable>::Name);
    natives.RegisterComponent<GarbageItemView>(GraphClass<GarbageItemView>::Name);
    natives.RegisterComponent<InteractablePlace>(GraphClass<InteractablePlace>::Name);
    natives.RegisterComponent<InteractableUnit>(GraphClass<InteractableUnit>::Name);
    natives.RegisterComponent<Fightable>(GraphClass<Fightable>::Name);
    natives.RegisterComponent<InteractableCart>(GraphClass<InteractableCart>::Name);
    // An id is converted in both directions: from pointer to name, where a null pointer gives an
    // empty text, and from name back to the pointer that ModuleIds holds for it.
    natives.RegisterId<const ModuleId*>(
        nodes.Types(), GraphClass<ModuleId>::Name,
        [](const ModuleId* const& id) { return id ? id->Name() : ""; },
        [](const std::string& name) {
            // The pointer starts as null and the result of TryGet is not looked at, so a name that
            // sets nothing gives a null id and no error.
            const ModuleId* id = nullptr;
            ModuleIds::TryGet(name, id);
            return id;
        });
    // Skin ids follow the same scheme as module ids, with their own lookup table; "ApplySkin" and
    // "DiscardSkin" take their argument in this form.
    natives.RegisterId<const UnitSkinId*>(
        nodes.Types(), GraphClass<UnitSkinId>::Name,
        [](const UnitSkinId* const& id) { return id ? id->Name() : ""; },
        [](const std::string& name) {
            // As above, null stands for a name that the lookup did not fill in.
            const UnitSkinId* id = nullptr;
            UnitSkinIds::TryGet(name, id);
            return id;
        });
    // Job and intent ids are registered as kinds only. No conversion to a native pointer is set up
    // for them here, so a verb that takes one would need a RegisterId call like those above.
    nodes.Types().RegisterIdKind(GraphClass<JobId>::Name);
    nodes.Types().RegisterIdKind(GraphClass<IntentId>::Name);
    // These two calls add the node kinds themselves: one event node per event class, then the
    // custom nodes.
    GraphEvents::Register(nodes);
    UnitGraphNodes::Register(nodes);
}

}  // namespace bw
