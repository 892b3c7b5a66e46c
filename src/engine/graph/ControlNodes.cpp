/*
 * Provides the nodes that steer a flow (branching, sequences, loops and waits) and a few pure
 * nodes for selection, frame time and the graph's own object. A node's Run answers with a Step
 * that tells where the flow goes: on to a port, into a port as a call, into a wait, or to its end.
 * After a called chain, Resume decides what comes next from the counter and item kept in the
 * flow's frame. The port numbers used in the code follow the order in which the register functions
 * declare the ports.
 */
#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/FlowContext.h"
#include "engine/graph/FunctionNodes.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/objects/World.h"

namespace bw::engine {

namespace {

// in, condition -> "true" or "false".
class BranchNode final : public GraphNode {
public:
    // Port 1 is the condition, 2 is "true" and 3 is "false".
    Step Run(FlowContext& context, int) override { return Step::Next(context.In(1).AsBool() ? 2 : 3); }
};

// Runs its outputs "0", "1", ... one after the other, each chain to its end (or its wait).
class SequenceNode final : public GraphNode {
public:
    explicit SequenceNode(int steps) : steps(steps) {}
    Step Run(FlowContext&, int) override { return Step::Call(1); }
    // Counts finished chains, starting from the frame's counter, which Run expects to be 0. With 3
    // steps, Run calls port 1; the first two resumes raise the counter to 1 and 2 and call ports 2
    // and 3; the third raises it to 3 and ends.
    Step Resume(FlowContext& context) override {
        FlowFrame& frame = context.Frame();
        if (++frame.counter >= steps) return Step::End();
        return Step::Call(1 + static_cast<int>(frame.counter));
    }

private:
    int steps;
};

// in, list -> "body" once per element with "item" and "index" (per flow), then "completed". The list is
// read once; elements added or removed meanwhile are seen, as the count is asked again each time.
class ForEachNode final : public GraphNode {
public:
    static constexpr int ListPort = 1, BodyPort = 2, CompletedPort = 3, ItemPort = 4, IndexPort = 5;
    Step Run(FlowContext& context, int) override {
        const GraphValue list = context.In(ListPort);
        if (list.IsNone()) throw GraphError("input 'list' is none");
        // List and position live in the frame and not in the node, so the node itself keeps no
        // state of a running loop.
        context.Frame().item = list;
        context.Frame().counter = 0;
        return Next(context);
    }
    Step Resume(FlowContext& context) override {
        ++context.Frame().counter;
        return Next(context);
    }

private:
    static Step Next(FlowContext& context) {
        FlowFrame& frame = context.Frame();
        const auto& list = frame.item.AsList();
        // The position is an index, not an iterator, so changing the list cannot invalidate it,
        // but it can shift elements. If the body removes the element at index 1 while handling it,
        // the old element 2 moves to 1, the counter goes to 2, and that element is skipped.
        if (frame.counter >= static_cast<int64_t>(list->Count())) return Step::Next(CompletedPort);
        context.FlowOut(ItemPort, list->At(static_cast<size_t>(frame.counter)));
        context.FlowOut(IndexPort, frame.counter);
        return Step::Call(BodyPort);
    }
};

// One class for the three waits. Seconds are read once, when the wait begins, while a condition is
// handed over as its port number and not as a value. A wait for the next frame reads no input,
// which matters because port 2 does not exist then.
class WaitNode final : public GraphNode {
public:
    WaitNode(WaitRequest::Kind kind, TimeKind clock) : kind(kind), clock(clock) {}
    Step Run(FlowContext& context, int) override {
        WaitRequest request;
        request.kind = kind;
        request.clock = clock;
        if (kind == WaitRequest::Kind::Seconds) request.seconds = context.In(2).AsNumber();
        if (kind == WaitRequest::Kind::Until) request.conditionPort = 2;
        return Step::Wait(std::move(request), 1);
    }

private:
    WaitRequest::Kind kind;
    TimeKind clock;
};

void RegisterWait(NodeRegistry& registry, const char* kind, WaitRequest::Kind wait, const char* input,
                  ValueSpec valueType) {
    // The lambda keeps the bare pointer "input", so callers must pass a string that outlives the
    // registry, such as a literal, or null for a wait without input.
    registry.Register(kind, [wait, input, valueType](const NodeSetup& setup) {
        const TimeKind clock = setup.Flag("unscaled", false) ? TimeKind::Unscaled : TimeKind::Scaled;
        NodePrototype prototype;
        prototype.decl.FlowIn("in");
        prototype.decl.FlowOut("out");
        if (input) prototype.decl.ValueIn(input, valueType);
        prototype.make = [wait, clock] {
            return std::unique_ptr<GraphNode>(std::make_unique<WaitNode>(wait, clock));
        };
        return prototype;
    });
}

}  // namespace

void RegisterControlNodes(NodeRegistry& registry) {
    registry.Register<BranchNode>("Branch", [](NodeDecl& decl) {
        decl.FlowIn("in");
        decl.ValueIn("condition", PortTypes::Bool, false);
        decl.FlowOut("true");
        decl.FlowOut("false");
    });
    registry.Register("Sequence", [](const NodeSetup& setup) {
        const double steps = setup.Number("steps", 2);
        // The range is tested on the double, before the cast cuts off a fraction: 2.5 gives 2
        // steps, and 0.5 is refused rather than becoming 0.
        if (steps < 1 || steps > 64) throw GraphError("setting 'steps' must be 1 to 64");
        NodePrototype prototype;
        prototype.decl.FlowIn("in");
        for (int i = 0; i < static_cast<int>(steps); ++i) prototype.decl.FlowOut(std::to_string(i));
        prototype.make = [n = static_cast<int>(steps)] {
            return std::unique_ptr<GraphNode>(std::make_unique<SequenceNode>(n));
        };
        return prototype;
    });
    registry.Register<ForEachNode>("ForEach", [](NodeDecl& decl) {
        decl.FlowIn("in");
        decl.ValueIn("list", PortTypes::List);
        decl.FlowOut("body");
        decl.FlowOut("completed");
        decl.ValueOut("item", PortTypes::Any, OutputMode::PerFlow);
        decl.ValueOut("index", PortTypes::Int, OutputMode::PerFlow);
    });
    // Pure nodes have no flow ports, so their inputs start at 0. Only the chosen one of "ifTrue"
    // and "ifFalse" is read.
    PureNode::Register(
        registry, "Select",
        {{"condition", PortTypes::Bool}, {"ifTrue", PortTypes::Any}, {"ifFalse", PortTypes::Any}},
        PortTypes::Any, [](const FlowContext& c) { return c.In(0).AsBool() ? c.In(1) : c.In(2); });

    RegisterWait(registry, "Wait", WaitRequest::Kind::Seconds, "seconds", PortTypes::Double);
    RegisterWait(registry, "WaitNextFrame", WaitRequest::Kind::NextFrame, nullptr, {});
    RegisterWait(registry, "WaitUntil", WaitRequest::Kind::Until, "condition", PortTypes::Bool);

    // The frame's time, for flows that move things each update.
    PureNode::Register(registry, "DeltaTime", {}, PortTypes::Double, [](const FlowContext& c) -> GraphValue {
        // A runtime without an owner has no world to ask, so the time step is 0 and movement
        // scaled by it stands still.
        SceneObject* owner = c.Runtime().Owner();
        return owner ? owner->GetWorld().Loop().GetTime().Delta() : 0.0;
    });
    PureNode::Register(registry, "UnscaledDeltaTime", {}, PortTypes::Double,
                       [](const FlowContext& c) -> GraphValue {
                           SceneObject* owner = c.Runtime().Owner();
                           return owner ? owner->GetWorld().Loop().GetTime().UnscaledDelta() : 0.0;
                       });
    PureNode::Register(registry, "Self", {}, PortTypes::Object,
                       [](const FlowContext& c) -> GraphValue { return c.Runtime().OwnerRef(); });
    PureNode::Register(registry, "IsAlive", {{"object", PortTypes::Object}}, PortTypes::Bool,
                       [](const FlowContext& c) { return GraphValue(c.In(0).AsObject().IsAlive()); });
}

}  // namespace bw::engine
