/*
 * Implements the custom nodes of the units' graphs and registers them with their ports. A run
 * reads its inputs by port index, resolves the actor to a body through BodyOf, writes its outputs
 * and continues at the flow output, whether or not it succeeded. The indexes are fixed constants
 * that have to match the order in which Register declares the ports, so the two must change
 * together. GetUseModule and TryGetUsableModule also carry state from one run to the next.
 */
#include "scene/units/graphs/UnitGraphNodes.h"

#include <memory>

#include "data/modules/ModuleId.h"
#include "engine/graph/FlowContext.h"
#include "engine/graph/FunctionNodes.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/graph/Shuffler.h"
#include "engine/log/Log.h"
#include "logic/units/UnitController.h"
#include "scene/DayCycleRendererController.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"
#include "scene/units/graphs/GraphArgument.h"
#include "scene/units/graphs/VisualScriptingExtensions.h"

namespace bw {

namespace {

using engine::FlowContext;
using engine::GraphValue;
using engine::Step;
using engine::ValueType;

// The ports every node below declares in this order: its flow input and output, its value inputs, then
// its value outputs.
constexpr int FlowOutPort = 1, ListPort = 2, ListActorPort = 3, ListResultPort = 4;
// Nodes without a list have the actor in its place, so their ports shift down by one: 0 and 1 for
// the flow, 2 for the actor, 3 and 4 for the results.
constexpr int ActorPort = 2, ResultPort = 3, SecondResultPort = 4;

const engine::ValueSpec ActorSpec{ValueType::Object, GraphClass<UnitView>::Name};

// An unset list reads as an empty one. The empty vector is static because the function returns a
// reference, which must stay valid after the call.
const std::vector<GraphValue>& ItemsOf(const GraphValue& list) {
    static const std::vector<GraphValue> none;
    return list.IsNone() ? none : list.AsList()->Items();
}

template <class T>
void RegisterNode(engine::NodeRegistry& registry, const char* kind, const char* flowIn, const char* flowOut,
                  std::function<void(engine::NodeDecl&)> ports) {
    // The flow ports are declared first and so take indexes 0 and 1, which the constants above
    // count on. The lambda keeps the two names as bare pointers, so callers must pass strings that
    // live as long as the registration, such as literals.
    registry.Register<T>(kind, [flowIn, flowOut, ports = std::move(ports)](engine::NodeDecl& decl) {
        decl.FlowIn(flowIn);
        decl.FlowOut(flowOut);
        ports(decl);
    });
}

}  // namespace

UnitView* UnitGraphNodes::BodyOf(const GraphValue& value) {
    if (value.IsNone()) return nullptr;
    const engine::ObjectRef reference = value.AsObject();
    // A reference straight to a body is answered without a component search; a reference to
    // another component, or to the object itself, goes through the scene object below.
    if (auto* body = dynamic_cast<UnitView*>(reference.Instance())) return body;
    engine::SceneObject* object = reference.Object();
    return object ? object->GetComponent<UnitView>() : nullptr;
}

Step FindCompanions::Run(FlowContext& context, int) {
    const GraphValue actor = context.In(ListActorPort);
    bool found = false;
    for (const GraphValue& item : ItemsOf(context.In(ListPort))) {
        // This uses the values' own equality and resolves nothing to a scene object first, unlike
        // the ListContainsItem node.
        if (item == actor) {
            found = true;
            break;
        }
    }
    context.Out(ListResultPort, found);
    return Step::Next(FlowOutPort);
}

Step GetUseModule::Run(FlowContext& context, int) {
    context.Out(ListResultPort, TryUseNext(context));
    return Step::Next(FlowOutPort);
}

// Walks the list in a ring from the saved cursor. With three ids and the cursor at 1, a run in
// which no use starts tries 1, 2 and 0, then stops as `tries` reaches 0; the cursor stays at 0,
// where the next run begins.
bool GetUseModule::TryUseNext(FlowContext& context) {
    UnitView* actor = UnitGraphNodes::BodyOf(context.In(ListActorPort));
    if (!actor) return false;
    const GraphValue list = context.In(ListPort);
    const std::vector<GraphValue>& ids = ItemsOf(list);
    const auto count = static_cast<int64_t>(ids.size());
    tries = count;
    // This also catches the empty list, since the cursor is at least 0, and so keeps the remainder
    // below from dividing by zero.
    if (id >= count) return false;
    for (int64_t index = id;; index = (index + 1) % count) {
        // The cursor moves before the entry is checked, so it also rests on an entry that throws,
        // and the next run starts there.
        id = index;
        const engine::IdEntry& entry = ids[static_cast<size_t>(index)].AsId();
        const ModuleId* moduleId = nullptr;
        // The kind is compared first, so an id of another kind is rejected even if its text
        // happens to match a module's name.
        if (entry.kind != GraphClass<ModuleId>::Name || !ModuleIds::TryGet(entry.id, moduleId))
            throw engine::GraphError("input 'inputList' holds no module id at " + std::to_string(index));
        if (actor->TryUse(moduleId)) return true;
        if (--tries == 0) return false;
    }
}

Step TryGetUsableModule::Run(FlowContext& context, int) {
    UnitView* actor = UnitGraphNodes::BodyOf(context.In(ActorPort));
    UsableModule* usable = nullptr;
    // A success that comes with a null pointer counts as not found.
    const bool found = actor && actor->TryGetUsable(usable) && usable;
    // The field changes only on success and is output in either case, so a graph must read
    // "result" to know whether "module" belongs to this run.
    if (found) module = GraphArgument::From(usable);
    context.Out(ResultPort, found);
    context.Out(SecondResultPort, module);
    return Step::Next(FlowOutPort);
}

Step UnitViewGetSceneObject::Run(FlowContext& context, int) {
    UnitView* actor = UnitGraphNodes::BodyOf(context.In(ActorPort));
    context.Out(ResultPort, actor != nullptr);
    // Without an actor the output is an empty value; nothing is kept from an earlier run, unlike
    // in TryGetUsableModule.
    context.Out(SecondResultPort, actor ? GraphArgument::From(&actor->Object()) : GraphValue());
    return Step::Next(FlowOutPort);
}

Step ChangeRendererProperty::Run(FlowContext& context, int) {
    // This node has no value outputs, so indexes 3 and 4, which are results in the other actor
    // nodes, are inputs here.
    constexpr int KeyPort = 3, ValuePort = 4;
    UnitView* actor = UnitGraphNodes::BodyOf(context.In(ActorPort));
    auto* renderers = actor ? actor->Object().GetComponentInChildren<DayCycleRendererController>() : nullptr;
    if (renderers) {
        // Graph numbers are doubles, so the value loses precision when it is narrowed to float
        // here.
        renderers->SetProperty(context.In(KeyPort).AsText(),
                               static_cast<float>(context.In(ValuePort).AsNumber()));
    } else {
        // A missing actor ends up here too, so each step to the id is checked and the message
        // falls back to an empty id.
        const UnitController* unit = actor ? actor->Unit() : nullptr;
        const std::string unitId = unit && unit->Descriptor().Id() ? unit->Descriptor().Id()->Name() : "";
        engine::Log::Error(unitId + "  " + DayCycleRendererController::TypeName + " not found");
    }
    return Step::Next(FlowOutPort);
}

void UnitGraphNodes::Register(engine::NodeRegistry& registry) {
    // Both kinds share one implementation and differ in the value spec they are given; the second
    // names module ids.
    engine::Shuffler::Register(registry, "Shuffler", {});
    engine::Shuffler::Register(registry, "ShufflerModuleIds", {ValueType::Id, GraphClass<ModuleId>::Name});

    RegisterNode<FindCompanions>(registry, "FindCompanions", "input", "output", [](engine::NodeDecl& decl) {
        decl.ValueIn("inputList", engine::PortTypes::List, engine::GraphList::Make());
        decl.ValueIn("actor", ActorSpec);
        decl.ValueOut("result", engine::PortTypes::Bool);
    });
    RegisterNode<GetUseModule>(
        registry, "GetUseModule", "inputTrigger", "outputTrigger", [](engine::NodeDecl& decl) {
            decl.ValueIn("inputList", engine::PortTypes::List, engine::GraphList::Make());
            decl.ValueIn("actor", ActorSpec);
            decl.ValueOut("result", engine::PortTypes::Bool);
        });
    RegisterNode<TryGetUsableModule>(
        registry, "TryGetUsableModule", "input", "output", [](engine::NodeDecl& decl) {
            decl.ValueIn("actor", ActorSpec);
            decl.ValueOut("result", engine::PortTypes::Bool);
            decl.ValueOut("module", {ValueType::Object, GraphClass<UsableModule>::Name});
        });
    // The bool comes first ("result"), the object second ("sceneObject").
    RegisterNode<UnitViewGetSceneObject>(registry, "UnitViewGetSceneObject", "inputTrigger", "outputTrigger",
                                         [](engine::NodeDecl& decl) {
                                             decl.ValueIn("actor", ActorSpec);
                                             decl.ValueOut("result", engine::PortTypes::Bool);
                                             decl.ValueOut("sceneObject", engine::PortTypes::Object);
                                         });
    RegisterNode<ChangeRendererProperty>(registry, "ChangeRendererProperty", "inputTrigger", "outputTrigger",
                                         [](engine::NodeDecl& decl) {
                                             decl.ValueIn("actor", ActorSpec);
                                             decl.ValueIn("propertyKey", {ValueType::Text, ""}, "");
                                             decl.ValueIn("propertyValue", engine::PortTypes::Double, 0.0);
                                         });
    // A pure node has no flow ports, so its inputs count from 0: the list, then the item. An unset
    // list answers false before it would be dereferenced.
    engine::PureNode::Register(
        registry, "ListContainsItem", {{"list", engine::PortTypes::List}, {"matchItem", {}}},
        engine::PortTypes::Bool, [](const FlowContext& context) {
            const GraphValue list = context.In(0);
            return list.IsNone() ? GraphValue(false)
                                 : GraphValue(VisualScriptingExtensions::ListContainsItem(*list.AsList(),
                                                                                          context.In(1)));
        });
}

}  // namespace bw
