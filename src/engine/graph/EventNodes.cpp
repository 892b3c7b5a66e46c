/*
 * Registers the nodes through which events enter and leave a graph: listeners for lifecycle,
 * timer, custom and state events, and nodes that trigger custom events, raise bus events or change
 * state. Listeners are EventNode objects with a single flow output and no input, since a flow
 * begins at them. The acting nodes have "in" at port 0 and "out" at port 1, and their value inputs
 * start at port 2. Settings are checked and state names turned into indices at declaration, so the
 * nodes carry only ready values.
 */
#include <vector>

#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/EventNode.h"
#include "engine/graph/FlowContext.h"
#include "engine/graph/GraphBehaviour.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/objects/SceneObject.h"

namespace bw::engine {

namespace {

// The object of a "target" input; the graph's own object when it is not given.
SceneObject* TargetOf(const FlowContext& context, int port) {
    // A missing target and a destroyed one differ: the first falls back to the owner, which may be
    // null, so callers must test the result; the second throws.
    const GraphValue target = context.In(port);
    if (target.IsNone()) return context.Runtime().Owner();
    SceneObject* object = target.AsObject().Object();
    if (!object) throw GraphError("the target object is destroyed");
    return object;
}

// Sends a flow into a custom event of one object.
class TriggerCustomNode final : public GraphNode {
public:
    explicit TriggerCustomNode(std::string name) : name(std::move(name)) {}
    Step Run(FlowContext& context, int) override {
        // With neither a target nor an owner nothing is triggered, yet the flow still goes on
        // through "out".
        if (SceneObject* target = TargetOf(context, 2)) GraphBehaviour::TriggerCustomEvent(*target, name);
        return Step::Next(1);
    }

private:
    std::string name;
};

// Raises an event on the bus of the graph's object, for every graph that listens.
class RaiseNode final : public GraphNode {
public:
    // The count must equal the number of "arg" inputs declared for the node, because Run reads
    // that many ports from 2 on: a count of 3 reads ports 2, 3 and 4.
    RaiseNode(std::string hook, int count) : hook(std::move(hook)), count(count) {}
    Step Run(FlowContext& context, int) override {
        std::vector<GraphValue> arguments;
        arguments.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) arguments.push_back(context.In(2 + i));
        // The arguments have been read by now even if there is no owner; only the raising is left
        // out.
        if (SceneObject* owner = context.Runtime().Owner())
            GraphBehaviour::BusOf(*owner).Raise(hook, arguments);
        return Step::Next(1);
    }

private:
    std::string hook;
    int count;
};

// Moves one state machine of the running graph to a fixed state. Both indices come from FindState
// and are valid only for the graph they were looked up in.
class TransitionNode final : public GraphNode {
public:
    TransitionNode(int machine, int state) : machine(machine), state(state) {}
    Step Run(FlowContext& context, int) override {
        context.Runtime().Transition(machine, state);
        return Step::Next(1);
    }

private:
    int machine;
    int state;
};

// The machine and state a node names, as indices.
std::pair<int, int> FindState(const NodeSetup& setup) {
    const std::string machineName = setup.Text("machine");
    const int machine = setup.graph.FindMachine(machineName);
    if (machine < 0) throw GraphError("unknown state machine '" + machineName + "'");
    const std::string stateName = setup.Text("state");
    const int state = setup.graph.Machines()[static_cast<size_t>(machine)].FindState(stateName);
    if (state < 0) throw GraphError("machine '" + machineName + "' has no state '" + stateName + "'");
    return {machine, state};
}

// Such a node needs no settings, so the event is fixed by the kind name it is registered under.
void RegisterLifecycle(NodeRegistry& registry, const char* kind, LifecycleEvent event) {
    registry.Register(kind, [event](const NodeSetup&) {
        NodePrototype prototype;
        prototype.decl.FlowOut("out");
        prototype.make = [event] { return std::unique_ptr<GraphNode>(std::make_unique<EventNode>(event)); };
        return prototype;
    });
}

// Unlike the lifecycle events, these depend on the graph: an unknown machine or state makes the
// declaration throw.
void RegisterStateEvent(NodeRegistry& registry, const char* kind, StateHook hook) {
    registry.Register(kind, [hook](const NodeSetup& setup) {
        const auto [machine, state] = FindState(setup);
        NodePrototype prototype;
        prototype.decl.FlowOut("out");
        prototype.make = [machine, state, hook] {
            return std::unique_ptr<GraphNode>(std::make_unique<EventNode>(machine, state, hook));
        };
        return prototype;
    });
}

}  // namespace

void RegisterEventNodes(NodeRegistry& registry) {
    RegisterLifecycle(registry, "OnStart", LifecycleEvent::Start);
    RegisterLifecycle(registry, "OnEnable", LifecycleEvent::Enable);
    RegisterLifecycle(registry, "OnDisable", LifecycleEvent::Disable);
    RegisterLifecycle(registry, "OnDestroy", LifecycleEvent::Destroy);
    RegisterLifecycle(registry, "OnUpdate", LifecycleEvent::Update);
    RegisterLifecycle(registry, "OnFixedUpdate", LifecycleEvent::FixedUpdate);

    registry.Register("OnTimer", [](const NodeSetup& setup) {
        const double seconds = setup.Number("seconds", 0);
        // A missing setting reads as 0 and is refused here as well, so a timer always has an
        // interval above 0.
        if (seconds <= 0) throw GraphError("setting 'seconds' must be above 0");
        const bool unscaled = setup.Flag("unscaled", false);
        NodePrototype prototype;
        prototype.decl.FlowOut("out");
        prototype.make = [seconds, unscaled] {
            // The empty name and the Update event only fill the constructor's parameters; for a
            // timer, Attach passes on just the seconds and the unscaled flag.
            return std::unique_ptr<GraphNode>(std::make_unique<EventNode>(
                EventNode::Source::Timer, std::string(), LifecycleEvent::Update, seconds, unscaled));
        };
        return prototype;
    });

    registry.Register("CustomEvent", [](const NodeSetup& setup) {
        std::string name = setup.Text("name");
        NodePrototype prototype;
        prototype.decl.FlowOut("out");
        prototype.make = [name] {
            // Here only the name counts. The Start event, the 0 seconds and the false flag are not
            // used when Attach connects a custom event.
            return std::unique_ptr<GraphNode>(std::make_unique<EventNode>(EventNode::Source::Custom, name,
                                                                          LifecycleEvent::Start, 0, false));
        };
        return prototype;
    });

    registry.Register("TriggerCustomEvent", [](const NodeSetup& setup) {
        std::string name = setup.Text("name");
        NodePrototype prototype;
        prototype.decl.FlowIn("in");
        prototype.decl.FlowOut("out");
        prototype.decl.ValueIn("target", {ValueType::Object, ""});
        prototype.make = [name] {
            return std::unique_ptr<GraphNode>(std::make_unique<TriggerCustomNode>(name));
        };
        return prototype;
    });

    registry.Register("RaiseEvent", [](const NodeSetup& setup) {
        std::string hook = setup.Text("event");
        const double count = setup.Number("arguments", 0);
        // The range is tested before the cast, which cuts off fractions: 2.9 declares "arg0" and
        // "arg1". The same cast value goes to RaiseNode, so ports and reads agree.
        if (count < 0 || count > 8) throw GraphError("setting 'arguments' must be 0 to 8");
        NodePrototype prototype;
        prototype.decl.FlowIn("in");
        prototype.decl.FlowOut("out");
        for (int i = 0; i < static_cast<int>(count); ++i)
            prototype.decl.ValueIn("arg" + std::to_string(i), {});
        prototype.make = [hook, n = static_cast<int>(count)] {
            return std::unique_ptr<GraphNode>(std::make_unique<RaiseNode>(hook, n));
        };
        return prototype;
    });

    RegisterStateEvent(registry, "StateEnter", StateHook::Enter);
    RegisterStateEvent(registry, "StateExit", StateHook::Exit);
    RegisterStateEvent(registry, "StateUpdate", StateHook::Update);
    registry.Register("Transition", [](const NodeSetup& setup) {
        const auto [machine, state] = FindState(setup);
        NodePrototype prototype;
        prototype.decl.FlowIn("in");
        prototype.decl.FlowOut("out");
        prototype.make = [machine, state] {
            return std::unique_ptr<GraphNode>(std::make_unique<TransitionNode>(machine, state));
        };
        return prototype;
    });
}

// Brings all node families into one registry. A new family has to be called from here to be part
// of the built-in set.
void RegisterBuiltinNodes(NodeRegistry& registry) {
    RegisterEventNodes(registry);
    RegisterControlNodes(registry);
    RegisterMathNodes(registry);
    RegisterListNodes(registry);
    RegisterVariableNodes(registry);
    RegisterCallNodes(registry);
}

}  // namespace bw::engine
