/*
 * Connects an event node to the one runtime source chosen at construction, passing only the fields
 * which that source needs. The node's own index goes along to identify the listener.
 */
#include "engine/graph/EventNode.h"

namespace bw::engine {

void EventNode::Attach(GraphRuntime& runtime, int self) {
    switch (source) {
        case Source::Bus:
            runtime.OnBus(name, self);
            break;
        case Source::Lifecycle:
            runtime.OnLifecycle(lifecycle, self);
            break;
        case Source::Custom:
            runtime.OnCustom(name, self);
            break;
        case Source::Timer:
            runtime.OnTimer(self, seconds, unscaled);
            break;
        case Source::State:
            runtime.OnState(machine, state, hook, self);
            break;
    }
}

}  // namespace bw::engine
