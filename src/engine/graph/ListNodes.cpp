/*
 * Registers the node kinds that create, change and read lists in a graph. Handlers find their
 * ports by index: in the action nodes a node's own value ports start at 2, in the pure nodes the
 * inputs start at 0. List and index inputs pass through two helpers, which throw GraphError for a
 * none list or a negative index before the list is touched.
 */
#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/FunctionNodes.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/Shuffler.h"

namespace bw::engine {

namespace {

// None fits a list port, so an unset input can get this far and needs its own message. The shared
// pointer is returned by value, which keeps the list alive after the local value is gone.
std::shared_ptr<GraphList> ListIn(const FlowContext& context, int port) {
    const GraphValue value = context.In(port);
    if (value.IsNone()) throw GraphError("the list is none");
    return value.AsList();
}

// The sign is tested before the cast, because -1 as a size_t would become the largest index there
// is. Only this lower bound is checked here.
size_t IndexIn(const FlowContext& context, int port) {
    const int64_t index = context.In(port).AsInt();
    if (index < 0) throw GraphError("index " + std::to_string(index) + " is negative");
    return static_cast<size_t>(index);
}

}  // namespace

void RegisterListNodes(NodeRegistry& registry) {
    ActionNode::Register(registry, "NewList", {}, {{"list", PortTypes::List}},
                         [](const FlowContext& c) { c.Out(2, GraphList::Make()); });
    ActionNode::Register(registry, "ListAdd", {{"list", PortTypes::List}, {"item", PortTypes::Any}}, {},
                         [](const FlowContext& c) { ListIn(c, 2)->Add(c.In(3)); });
    // The output is port 4 because it follows the two inputs, 2 and 3; another input would shift
    // it.
    ActionNode::Register(registry, "ListRemove", {{"list", PortTypes::List}, {"item", PortTypes::Any}},
                         {{"removed", PortTypes::Bool}},
                         [](const FlowContext& c) { c.Out(4, ListIn(c, 2)->Remove(c.In(3))); });
    ActionNode::Register(registry, "ListRemoveAt", {{"list", PortTypes::List}, {"index", PortTypes::Int}}, {},
                         [](const FlowContext& c) { ListIn(c, 2)->RemoveAt(IndexIn(c, 3)); });
    ActionNode::Register(registry, "ListClear", {{"list", PortTypes::List}}, {},
                         [](const FlowContext& c) { ListIn(c, 2)->Clear(); });
    PureNode::Register(
        registry, "ListCount", {{"list", PortTypes::List}}, PortTypes::Int,
        [](const FlowContext& c) { return GraphValue(static_cast<int64_t>(ListIn(c, 0)->Count())); });
    PureNode::Register(registry, "ListGet", {{"list", PortTypes::List}, {"index", PortTypes::Int}},
                       PortTypes::Any, [](const FlowContext& c) { return ListIn(c, 0)->At(IndexIn(c, 1)); });
    PureNode::Register(registry, "ListContains", {{"list", PortTypes::List}, {"item", PortTypes::Any}},
                       PortTypes::Bool,
                       [](const FlowContext& c) { return GraphValue(ListIn(c, 0)->Contains(c.In(1))); });
    Shuffler::Register(registry, "Shuffler", {});
}

}  // namespace bw::engine
