/*
 * Runs the flows of one graph: nodes register for events as they attach, and an event that fires
 * starts a Flow, which Execute walks node by node. The Step a node returns moves the walk on,
 * calls a chain and resumes the node afterwards, suspends the flow or ends the chain. Values are
 * pulled on demand: Read finds the source of an input and takes its literal, computed, per-flow or
 * stored value. Attach has to come first, since it fills the tables the rest work on. Once Stop
 * clears the running flag, no new flow starts and Execute takes no further step.
 */
#include "engine/graph/GraphRuntime.h"

#include <cmath>
#include <exception>

#include "engine/graph/FlowContext.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/GraphVariables.h"
#include "engine/graph/SceneVariables.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"

namespace bw::engine {

namespace {

// The waiting part of a flow: holds the runtime and the flow until the wait is over, then lets the flow
// go on, unless the wait was cancelled or the graph stopped meanwhile.
Task<void> WaitThenContinue(std::shared_ptr<GraphRuntime> runtime, Flow flow, WaitRequest request) {
    const CancellationToken token = runtime->Token();
    bool finished = true;
    switch (request.kind) {
        case WaitRequest::Kind::Seconds:
            finished = co_await Delay(request.seconds, request.clock, token).NoThrow();
            break;
        case WaitRequest::Kind::NextFrame:
            finished = co_await NextFrame(token).NoThrow();
            break;
        case WaitRequest::Kind::Until: {
            GraphRuntime* self = runtime.get();
            // The flow is a by-value parameter, so it lives in the coroutine's frame and this
            // pointer stays valid while the condition is polled. Execute has set flow.node to the
            // waiting node, so the condition is read as an input of that node.
            Flow* waiting = &flow;
            const int node = flow.node;
            const int port = request.conditionPort;
            finished = co_await WaitUntil(
                           [self, waiting, node, port] {
                               // Running is tested first, so the inputs of a stopped graph are not
                               // read.
                               return self->IsRunning() && self->Read(*waiting, node, port).AsBool();
                           },
                           token)
                           .NoThrow();
            break;
        }
        case WaitRequest::Kind::Await:
            try {
                // The token is not passed on here: a graph stopped during the call is noticed by
                // the check after the switch.
                co_await request.awaited;
            } catch (const OperationCanceled&) {
                finished = false;
            } catch (const std::exception& error) {
                if (runtime->IsRunning())
                    Log::Error(runtime->Where() + ": an awaited call failed: " + error.what());
                finished = false;
            }
            break;
    }
    // Returning here drops the flow with its frames, so the nodes that called this chain are not
    // resumed either.
    if (!finished || !runtime->IsRunning()) co_return;
    runtime->Execute(flow);
}

// The value of the output `source` names, as the flow sees it now.
GraphValue ReadOutput(GraphRuntime& runtime, Flow& flow, const GraphDefinition::Source& source) {
    const PortDecl& out =
        runtime.Definition().Nodes()[static_cast<size_t>(source.node)].decl.Port(source.port);
    // A computed output is worked out anew on each read. The context names the source node, so its
    // own inputs are read through the same flow and may lead to further computed nodes.
    if (out.mode == OutputMode::Computed) {
        FlowContext context(runtime, flow, source.node);
        return runtime.NodeAt(source.node).Compute(context, source.port);
    }
    // Only flows that carry a local for this output see a value of their own; others fall through
    // to the stored slot.
    if (out.mode == OutputMode::PerFlow) {
        if (const GraphValue* local = flow.FindLocal(source.node, source.port)) return *local;
    }
    return runtime.Stored(source.node, source.port);
}

}  // namespace

GraphValue FlowContext::In(int port) const {
    return runtime.Read(flow, node, port);
}

// Writes the slot shared by all flows of this graph instance: the value stays for later flows
// until the node writes the port again.
void FlowContext::Out(int port, GraphValue value) const {
    runtime.Stored(node, port) = std::move(value);
}

// The six lifecycle lists match the entries of LifecycleEvent, which index them, so a new entry
// needs a larger count. The states are sized through the member, because the parameter of the same
// name has already been moved from.
GraphRuntime::GraphRuntime(std::shared_ptr<const GraphDefinition> definition, SceneObject& owner,
                           GraphEventBus& bus)
    : definition(std::move(definition)),
      owner(ObjectRef::Of(owner)),
      bus(bus),
      lifecycle(6),
      states(this->definition->Machines().size(), -1) {
    // Ties the stop token to the owner's life, so waits are cancelled with the object even before
    // Stop is called.
    stop.LinkTo(owner.Life());
}

GraphRuntime::~GraphRuntime() = default;

// Outputs and variables are ready before the first node attaches. The order of the nodes follows
// the definition, so a node's index is valid in both.
void GraphRuntime::Attach() {
    outputs.assign(definition->OutputCount(), GraphValue());
    nodes.reserve(definition->Nodes().size());
    for (const auto& node : definition->Nodes()) nodes.push_back(node.make());
    for (const auto& variable : definition->Variables()) {
        // A variable that cannot be defined, for example one of object scope without a variables
        // component, is logged and the others are still defined.
        try {
            Variables(variable.scope).Define(variable.name, variable.initial);
        } catch (const std::exception& error) {
            Log::Error(Where() + ": " + error.what());
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->Attach(*this, static_cast<int>(i));
}

// A second call while subscribed does nothing; without that check each event would start its flows
// twice.
void GraphRuntime::Listen() {
    if (!running || !listening.empty()) return;
    // The bus keeps the listeners, so they hold the runtime weakly; a strong pointer would keep it
    // alive for as long as it listens.
    std::weak_ptr<GraphRuntime> weak = weak_from_this();
    for (const Hook& hook : busHooks) {
        listening.push_back(bus.Listen(hook.name, Owner(), [weak, node = hook.node](auto arguments) {
            if (auto self = weak.lock(); self && self->running) self->StartFlow(node, arguments);
        }));
    }
}

void GraphRuntime::StopListening() {
    listening.clear();
}

// The flag is cleared before the cancel, so a wait that ends because of it finds the graph stopped
// and its flow does not go on.
void GraphRuntime::Stop() {
    running = false;
    listening.clear();
    stop.Cancel();
}

// Starts the flows in the order their nodes registered, and checks before each one because an
// earlier flow may have stopped the graph. Registering for the same event from such a flow would
// invalidate this loop.
void GraphRuntime::Fire(LifecycleEvent event) {
    for (int node : lifecycle[static_cast<size_t>(event)]) {
        if (!running) return;
        StartFlow(node, {});
    }
    // State flows run after the update nodes, so they already see a transition made by those nodes
    // in this frame.
    if (event == LifecycleEvent::Update) {
        for (size_t machine = 0; machine < states.size(); ++machine)
            FireState(static_cast<int>(machine), states[machine], StateHook::Update);
    }
}

void GraphRuntime::FireCustom(std::string_view name) {
    for (const Hook& hook : customs) {
        if (running && hook.name == name) StartFlow(hook.node, {});
    }
}

// Adds the frame's time to each timer and fires those that reached their period, keeping the
// remainder. With a period of 2, 1.5 elapsed and a frame of 5, the sum 6.5 fires once and leaves
// 0.5. A period of 0 fires on each call and skips the division by zero.
void GraphRuntime::Tick(double delta, double unscaledDelta) {
    for (size_t i = 0; i < timers.size() && running; ++i) {
        Timer& timer = timers[i];
        timer.elapsed += timer.unscaled ? unscaledDelta : delta;
        if (timer.elapsed < timer.seconds) continue;
        // One firing per frame: a long frame does not turn into a burst.
        timer.elapsed = timer.seconds > 0 ? std::fmod(timer.elapsed, timer.seconds) : 0;
        StartFlow(timer.node, {});
    }
}

// Only machines without a state are entered, so calling this again does not restart the others.
void GraphRuntime::EnterInitialStates() {
    for (size_t machine = 0; machine < states.size(); ++machine) {
        if (states[machine] < 0)
            Transition(static_cast<int>(machine), definition->Machines()[machine].initial);
    }
}

// During the exit flows CurrentState still gives the old state; during the enter flows it gives
// the new one. The first transition has nothing to exit, and a transition to the current state
// runs both its exit and its enter flows.
void GraphRuntime::Transition(int machine, int state) {
    const int previous = states[static_cast<size_t>(machine)];
    if (previous >= 0) FireState(machine, previous, StateHook::Exit);
    states[static_cast<size_t>(machine)] = state;
    FireState(machine, state, StateHook::Enter);
}

void GraphRuntime::FireState(int machine, int state, StateHook hook) {
    for (size_t i = 0; i < stateListeners.size() && running; ++i) {
        const StateListener listener = stateListeners[i];
        // A flow of an update may have changed the state already.
        if (hook == StateHook::Update && states[static_cast<size_t>(machine)] != state) return;
        if (listener.machine == machine && listener.state == state && listener.hook == hook)
            StartFlow(listener.node, {});
    }
}

void GraphRuntime::OnLifecycle(LifecycleEvent event, int node) {
    lifecycle[static_cast<size_t>(event)].push_back(node);
}

void GraphRuntime::OnCustom(std::string name, int node) {
    customs.push_back({std::move(name), node});
}

void GraphRuntime::OnBus(std::string hook, int node) {
    busHooks.push_back({std::move(hook), node});
}

void GraphRuntime::OnTimer(int node, double seconds, bool unscaled) {
    timers.push_back({node, seconds, unscaled});
}

void GraphRuntime::OnState(int machine, int state, StateHook hook, int node) {
    stateListeners.push_back({machine, state, hook, node});
}

// Builds the flow's locals from the arguments and runs it at once, so the call returns when the
// flow has ended or begun to wait. A node without a flow output starts nothing.
void GraphRuntime::StartFlow(int node, std::span<const GraphValue> arguments) {
    if (!running) return;
    const auto& decl = definition->Nodes()[static_cast<size_t>(node)].decl;
    Flow flow;
    size_t next = 0;
    for (size_t port = 0; port < decl.Ports().size(); ++port) {
        const PortDecl& out = decl.Ports()[port];
        if (out.kind == PortKind::FlowOut && flow.port < 0) flow.port = static_cast<int>(port);
        if (out.kind != PortKind::ValueOut || out.mode != OutputMode::PerFlow) continue;
        // Per-flow outputs take arguments by position: with two such outputs and one argument, the
        // second holds none. Surplus arguments are ignored.
        GraphValue argument = next < arguments.size() ? arguments[next] : GraphValue();
        ++next;
        flow.locals.push_back({node, static_cast<int>(port), argument.ConvertedTo(out.valueType)});
    }
    if (flow.port < 0) return;
    flow.node = node;
    // The counter belongs to this runtime and covers flows started inside others. A flow that
    // continues after a wait enters Execute directly and is not counted.
    if (nesting >= MaxNesting) {
        Report(GraphError("flows nest more than " + std::to_string(MaxNesting) + " deep"), node);
        return;
    }
    ++nesting;
    Execute(flow);
    --nesting;
}

// Graph scope is answered before the owner is looked up, so those variables stay reachable after
// the object is destroyed; the other two scopes throw then.
VariableTable& GraphRuntime::Variables(VariableScope scope) {
    if (scope == VariableScope::Graph) return graphVariables;
    SceneObject* object = Owner();
    if (!object) throw GraphError("the graph's object is destroyed");
    if (scope == VariableScope::Scene) return SceneVariables::Of(object->GetScene());
    // Looked up once: the component is there before any graph runs and lives as long as the object.
    if (!objectVariables.Get()) objectVariables = object->GetComponent<GraphVariables>();
    GraphVariables* variables = objectVariables.Get();
    if (!variables) throw GraphError("object " + object->ScenePath() + " has no graph variables");
    return variables->Variables();
}

std::string GraphRuntime::Where() const {
    SceneObject* object = Owner();
    return "graph '" + definition->Name() + "' on " + (object ? object->ScenePath() : "a destroyed object");
}

// Gives the value of an input: its literal when no node is connected, otherwise the source's
// output, checked against the input's type. A literal returns before that check.
GraphValue GraphRuntime::Read(Flow& flow, int node, int port) {
    const auto& target = definition->Nodes()[static_cast<size_t>(node)];
    const GraphDefinition::Source& source = target.sources[static_cast<size_t>(port)];
    if (source.node < 0) {
        // A literal list is a constant of the asset: each read gets its own copy to change.
        if (source.literal.Is<std::shared_ptr<GraphList>>())
            return GraphList::Make(source.literal.AsList()->Items());
        return source.literal;
    }
    // Made in place and returned as it is: a read is the interpreter's most frequent step.
    GraphValue value = ReadOutput(*this, flow, source);
    const ValueSpec& valueType = target.decl.Port(port).valueType;
    if (!value.Fits(valueType)) {
        throw GraphError("input '" + target.decl.Port(port).key + "' expects " +
                         ValueTypeName(valueType.type) + ", found " + value.Describe());
    }
    // Fits lets an int through for a double input, so it is converted here and the node finds a
    // real double.
    if (valueType.type == ValueType::Double && value.Is<int64_t>()) value = value.AsNumber();
    return value;
}

// Each turn follows one connection and runs or resumes one node. The step count starts at zero
// with each call, so a wait resets it. An exception is logged and ends the whole flow, including
// the callers on its frames.
void GraphRuntime::Execute(Flow& flow) {
    // A flow may destroy the graph's owner; the runtime lives on until the flow has ended.
    const std::shared_ptr<GraphRuntime> keep = shared_from_this();
    int current = flow.node;
    try {
        for (int64_t steps = 0; running; ++steps) {
            if (steps > MaxSteps)
                throw GraphError("the flow ran " + std::to_string(MaxSteps) + " steps without a wait");
            // A node of -1 marks a chain that has ended; it is handled like an output with no
            // connection.
            const auto [target, port] = flow.node < 0 ? std::pair{-1, -1}
                                                      : definition->Nodes()[static_cast<size_t>(flow.node)]
                                                            .flowTargets[static_cast<size_t>(flow.port)];
            Step step;
            if (target < 0) {
                // At the end of a chain the innermost caller is popped and resumed with the
                // scratch it had saved. Without a caller the flow is over.
                if (flow.frames.empty()) return;
                flow.scratch = std::move(flow.frames.back());
                flow.frames.pop_back();
                current = flow.scratch.node;
                FlowContext context(*this, flow, current);
                step = nodes[static_cast<size_t>(current)]->Resume(context);
            } else {
                current = target;
                // Scratch still holds the previous node's run, so it is reset before a new one. A
                // resumed node skips this and finds its counter and item as it left them.
                flow.scratch.node = target;
                flow.scratch.counter = 0;
                if (!flow.scratch.item.IsNone()) flow.scratch.item = GraphValue();
                FlowContext context(*this, flow, current);
                step = nodes[static_cast<size_t>(current)]->Run(context, port);
            }
            flow.node = current;
            flow.port = step.port;
            switch (step.kind) {
                case Step::Kind::Next:
                    break;
                case Step::Kind::Call:
                    // The caller's scratch goes on the stack while the walk follows step.port. For
                    // a loop node, each Call pushes one frame and the end of its body pops it
                    // again, so the stack does not grow with the iterations.
                    flow.scratch.node = current;
                    flow.frames.push_back(std::move(flow.scratch));
                    break;
                case Step::Kind::Wait:
                    // Suspend moves the flow away, so it must not be touched afterwards; hence the
                    // return instead of another turn.
                    Suspend(flow, std::move(*step.wait));
                    return;
                case Step::Kind::End:
                    // Ends only the current chain: the next turn resumes the caller, if there is
                    // one.
                    flow.node = -1;
                    break;
            }
        }
    } catch (const std::exception& error) {
        Report(error, current);
    }
}

// Hands the flow to a coroutine that holds the runtime and calls Execute again after the wait. The
// throw for a missing scheduler is caught in Execute and reported against the waiting node.
void GraphRuntime::Suspend(Flow& flow, WaitRequest request) {
    // An awaited call needs no scheduler of its own; dropping it here would leave it running unheld.
    if (request.kind != WaitRequest::Kind::Await && !TaskScheduler::HasCurrent())
        throw GraphError("a wait needs a running task scheduler");
    WaitThenContinue(shared_from_this(), std::move(flow), std::move(request)).Forget();
}

void GraphRuntime::Report(const std::exception& error, int node) const {
    const std::string id = node >= 0 ? definition->Nodes()[static_cast<size_t>(node)].id : "?";
    Log::Error(Where() + ", node '" + id + "': " + error.what());
}

}  // namespace bw::engine
