#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/graph/Flow.h"
#include "engine/graph/GraphDefinition.h"
#include "engine/graph/GraphNode.h"
#include "engine/graph/GraphVariables.h"
#include "engine/graph/ObjectRef.h"
#include "engine/graph/VariableTable.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"

namespace bw::engine {

class GraphEventBus;
class SceneObject;

enum class LifecycleEvent { Start, Enable, Disable, Destroy, Update, FixedUpdate };
enum class StateHook { Enter, Exit, Update };

// One graph running on one scene object: its nodes, what they keep, its graph-scope variables, the current
// states of its machines and its flows. Flows run synchronously until a node waits; a waiting flow holds
// the runtime, so the runtime outlives its owner's component until its waits have ended. Stop (the owner
// is destroyed) ends every flow at its next step or wait without reaching the owner again.
class GraphRuntime : public std::enable_shared_from_this<GraphRuntime> {
public:
    GraphRuntime(std::shared_ptr<const GraphDefinition> definition, SceneObject& owner, GraphEventBus& bus);
    ~GraphRuntime();
    GraphRuntime(const GraphRuntime&) = delete;
    GraphRuntime& operator=(const GraphRuntime&) = delete;

    // Makes the nodes, lets them attach and defines the declared variables not defined yet.
    void Attach();
    // Event nodes hear the bus only while listening (the owner is enabled).
    void Listen();
    void StopListening();
    void Stop();
    bool IsRunning() const { return running; }

    void Fire(LifecycleEvent event);
    void FireCustom(std::string_view name);
    // Counts the timers down by a frame's scaled and unscaled time and fires those due.
    void Tick(double delta, double unscaledDelta);
    void EnterInitialStates();
    // Leaves the machine's current state (its exit flows run), then enters `state` (its enter flows run).
    void Transition(int machine, int state);
    // -1 before the machine entered its first state.
    int CurrentState(int machine) const { return states[static_cast<size_t>(machine)]; }

    // For nodes, while they attach.
    void OnLifecycle(LifecycleEvent event, int node);
    void OnCustom(std::string name, int node);
    void OnBus(std::string hook, int node);
    void OnTimer(int node, double seconds, bool unscaled);
    void OnState(int machine, int state, StateHook hook, int node);

    // A new flow from the first flow output of `node`, which carries `arguments` in its per-flow outputs
    // in order.
    void StartFlow(int node, std::span<const GraphValue> arguments);

    const GraphDefinition& Definition() const { return *definition; }
    // The owner while it lives.
    SceneObject* Owner() const { return owner.Object(); }
    const ObjectRef& OwnerRef() const { return owner; }
    // Throws GraphError when the owner has no variables component (object scope) or is gone.
    VariableTable& Variables(VariableScope scope);
    CancellationToken Token() const { return stop.Token(); }
    // "graph 'Patrol' on /Units/Nurse", for messages.
    std::string Where() const;

    GraphValue Read(Flow& flow, int node, int port);
    GraphValue& Stored(int node, int port) {
        return outputs[definition->Nodes()[static_cast<size_t>(node)].firstOutput +
                       static_cast<size_t>(port)];
    }
    GraphNode& NodeAt(int node) { return *nodes[static_cast<size_t>(node)]; }

    // Follows the flow from the output it stands at until it ends or waits.
    void Execute(Flow& flow);

    // A flow that runs this many steps without waiting is stopped: a loop in the graph that never waits.
    static constexpr int64_t MaxSteps = 1'000'000;
    // Flows started from inside flows (a graph raising an event it hears) nest at most this deep.
    static constexpr int MaxNesting = 64;

private:
    struct Timer {
        int node;
        double seconds;
        bool unscaled;
        double elapsed = 0;
    };
    struct StateListener {
        int machine;
        int state;
        StateHook hook;
        int node;
    };
    struct Hook {
        std::string name;
        int node;
    };

    void Suspend(Flow& flow, WaitRequest request);
    void FireState(int machine, int state, StateHook hook);
    void Report(const std::exception& error, int node) const;

    std::shared_ptr<const GraphDefinition> definition;
    ObjectRef owner;
    GraphEventBus& bus;
    std::vector<std::unique_ptr<GraphNode>> nodes;
    std::vector<GraphValue> outputs;
    VariableTable graphVariables;
    Handle<GraphVariables> objectVariables;
    std::vector<std::vector<int>> lifecycle;
    std::vector<Hook> customs;
    std::vector<Hook> busHooks;
    std::vector<Timer> timers;
    std::vector<StateListener> stateListeners;
    std::vector<int> states;
    std::vector<Subscription> listening;
    CancellationSource stop;
    int nesting = 0;
    bool running = true;
};

}  // namespace bw::engine
