#pragma once

#include <string>

#include "engine/graph/GraphNode.h"
#include "engine/graph/GraphRuntime.h"

namespace bw::engine {

// A node that starts a flow on an event: one hook name of the event bus, a lifecycle event of the owner, a
// custom event by name, a timer or a state of a machine.
class EventNode final : public GraphNode {
public:
    enum class Source { Bus, Lifecycle, Custom, Timer, State };

    // Hears the bus events of `hook`.
    explicit EventNode(std::string hook) : source(Source::Bus), name(std::move(hook)) {}
    explicit EventNode(LifecycleEvent event) : source(Source::Lifecycle), lifecycle(event) {}

    EventNode(Source source, std::string name, LifecycleEvent lifecycle, double seconds, bool unscaled)
        : source(source), name(std::move(name)), lifecycle(lifecycle), seconds(seconds), unscaled(unscaled) {}
    EventNode(int machine, int state, StateHook hook)
        : source(Source::State), machine(machine), state(state), hook(hook) {}

    void Attach(GraphRuntime& runtime, int self) override;

private:
    Source source;
    std::string name;
    LifecycleEvent lifecycle = LifecycleEvent::Start;
    double seconds = 0;
    bool unscaled = false;
    int machine = -1;
    int state = -1;
    StateHook hook = StateHook::Enter;
};

}  // namespace bw::engine
