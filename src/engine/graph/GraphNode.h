#pragma once

#include "engine/graph/GraphValue.h"
#include "engine/graph/Step.h"

namespace bw::engine {

class FlowContext;
class GraphRuntime;

// One node of one running graph: made for each graph instance, so whatever it keeps (its last results, a
// cursor) belongs to that node of that instance, not to a flow. Ports are addressed by their index in the
// node's declaration.
class GraphNode {
public:
    GraphNode() = default;
    virtual ~GraphNode() = default;
    GraphNode(const GraphNode&) = delete;
    GraphNode& operator=(const GraphNode&) = delete;

    // When the graph starts on its object: event nodes subscribe here.
    virtual void Attach(GraphRuntime& runtime, int self);
    // A flow enters at the flow input `port`.
    virtual Step Run(FlowContext& context, int port);
    // The chain this node called has ended; the flow's scratch frame holds the node's run.
    virtual Step Resume(FlowContext& context);
    // A computed output is read.
    virtual GraphValue Compute(FlowContext& context, int port);
};

}  // namespace bw::engine
