#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graph/FlowContext.h"
#include "engine/graph/NodeRegistry.h"

namespace bw::engine {

using PortList = std::vector<std::pair<std::string, ValueSpec>>;

// A pure node: its inputs are ports 0..n-1 and its one output "result" (port n) is computed when read.
class PureNode final : public GraphNode {
public:
    using Function = std::function<GraphValue(const FlowContext&)>;
    explicit PureNode(std::shared_ptr<const Function> function) : function(std::move(function)) {}
    GraphValue Compute(FlowContext& context, int) override { return (*function)(context); }

    static void Register(NodeRegistry& registry, std::string kind, PortList inputs, ValueSpec result,
                         Function function);

private:
    std::shared_ptr<const Function> function;
};

// A node that does one thing when a flow enters "in" (port 0) and goes on at "out" (port 1); its inputs
// follow from port 2, then its outputs, which keep the last run's results.
class ActionNode final : public GraphNode {
public:
    using Function = std::function<void(const FlowContext&)>;
    explicit ActionNode(std::shared_ptr<const Function> function) : function(std::move(function)) {}
    Step Run(FlowContext& context, int) override {
        (*function)(context);
        return Step::Next(1);
    }

    static void Register(NodeRegistry& registry, std::string kind, PortList inputs, PortList outputs,
                         Function function);

private:
    std::shared_ptr<const Function> function;
};

}  // namespace bw::engine
