/*
 * Turns plain functions into node kinds. Each Register moves its function into one shared object
 * and gives the registry a callback that declares the ports and supplies a factory. The nodes the
 * factory makes hold a pointer to that function and call it when they are computed or run.
 */
#include "engine/graph/FunctionNodes.h"

namespace bw::engine {

void PureNode::Register(NodeRegistry& registry, std::string kind, PortList inputs, ValueSpec result,
                        Function function) {
    // Nodes of this kind share this one function object, so state it captures is shared between
    // them too.
    auto shared = std::make_shared<const Function>(std::move(function));
    registry.Register(std::move(kind), [inputs = std::move(inputs), result, shared](const NodeSetup&) {
        NodePrototype prototype;
        // Declaration order sets the port numbers: two inputs become ports 0 and 1, and "result"
        // becomes port 2.
        for (const auto& [key, valueType] : inputs) prototype.decl.ValueIn(key, valueType);
        prototype.decl.ValueOut("result", result, OutputMode::Computed);
        prototype.make = [shared] { return std::unique_ptr<GraphNode>(std::make_unique<PureNode>(shared)); };
        return prototype;
    });
}

void ActionNode::Register(NodeRegistry& registry, std::string kind, PortList inputs, PortList outputs,
                          Function function) {
    auto shared = std::make_shared<const Function>(std::move(function));
    registry.Register(std::move(kind),
                      [inputs = std::move(inputs), outputs = std::move(outputs), shared](const NodeSetup&) {
                          NodePrototype prototype;
                          // "in" and "out" must be declared first, because Run continues at port 1
                          // by number.
                          prototype.decl.FlowIn("in");
                          prototype.decl.FlowOut("out");
                          for (const auto& [key, valueType] : inputs) prototype.decl.ValueIn(key, valueType);
                          for (const auto& [key, valueType] : outputs)
                              prototype.decl.ValueOut(key, valueType);
                          prototype.make = [shared] {
                              return std::unique_ptr<GraphNode>(std::make_unique<ActionNode>(shared));
                          };
                          return prototype;
                      });
}

}  // namespace bw::engine
