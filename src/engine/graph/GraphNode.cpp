/*
 * Default behaviour for nodes that override only part of the interface: attaching does nothing,
 * running or resuming ends the chain, and reading a computed output throws a GraphError naming the
 * port.
 */
#include "engine/graph/GraphNode.h"

#include "engine/graph/FlowContext.h"
#include "engine/graph/GraphError.h"

namespace bw::engine {

void GraphNode::Attach(GraphRuntime& runtime, int self) {
    (void)runtime;
    (void)self;
}

Step GraphNode::Run(FlowContext& context, int port) {
    (void)context;
    (void)port;
    return Step::End();
}

Step GraphNode::Resume(FlowContext& context) {
    (void)context;
    return Step::End();
}

GraphValue GraphNode::Compute(FlowContext& context, int port) {
    (void)context;
    throw GraphError("output " + std::to_string(port) + " is not computed");
}

}  // namespace bw::engine
