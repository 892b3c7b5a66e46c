#pragma once

#include "engine/graph/Flow.h"
#include "engine/graph/GraphValue.h"

namespace bw::engine {

class GraphRuntime;

// What a node sees of the flow that runs it: its inputs, its outputs and the flow's frame for it.
class FlowContext {
public:
    FlowContext(GraphRuntime& runtime, Flow& flow, int node) : runtime(runtime), flow(flow), node(node) {}

    // The value at input `port`: its literal, or the output it is connected to, read now.
    GraphValue In(int port) const;
    // Keeps `value` in output `port` of the node, for every later read.
    void Out(int port, GraphValue value) const;
    // Gives `value` at output `port` to this flow only.
    void FlowOut(int port, GraphValue value) const { flow.SetLocal(node, port, std::move(value)); }
    FlowFrame& Frame() const { return flow.scratch; }

    GraphRuntime& Runtime() const { return runtime; }
    Flow& CurrentFlow() const { return flow; }
    int Node() const { return node; }

private:
    GraphRuntime& runtime;
    Flow& flow;
    int node;
};

}  // namespace bw::engine
