/*
 * Draws items at random from a copy of the input list until none are left, and keeps the outcome
 * in the node. Every flow that reads this node therefore shares one result. Register binds an
 * element type to a node kind, and each node made from that kind checks its input against it.
 */
#include "engine/graph/Shuffler.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/graph/FlowContext.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/NodeRegistry.h"

namespace bw::engine {

namespace {
// These follow the order of the ValueIn calls in Register.
constexpr int InputListPort = 0, AlwaysShufflingPort = 1;
}

GraphValue Shuffler::Compute(FlowContext& context, int) {
    if (result && !context.In(AlwaysShufflingPort).AsBool()) return result;
    const GraphValue input = context.In(InputListPort);
    std::vector<GraphValue> working = input.IsNone() ? std::vector<GraphValue>() : input.AsList()->Items();
    // Checked before result is touched, so a failed read leaves the kept list as it was.
    for (const GraphValue& item : working) {
        if (!item.Fits(element)) throw GraphError("input 'inputList' holds " + item.Describe());
    }
    auto shuffled = GraphList::Make();
    const size_t count = working.size();
    for (size_t i = 0; i < count; ++i) {
        // The range shrinks with working: three items draw from 3, 2, then 1, so each item is
        // taken once.
        const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(working.size())));
        shuffled->Add(std::move(working[index]));
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
    }
    result = shuffled;
    return result;
}

void Shuffler::Register(NodeRegistry& registry, std::string kind, ValueSpec element) {
    registry.Register(std::move(kind), [element](const NodeSetup&) {
        NodePrototype prototype;
        prototype.decl.ValueIn("inputList", {ValueType::List, ""});
        prototype.decl.ValueIn("alwaysShuffling", {ValueType::Bool, ""}, false);
        prototype.decl.ValueOut("result", {ValueType::List, ""}, OutputMode::Computed);
        prototype.make = [element] {
            return std::unique_ptr<GraphNode>(std::make_unique<Shuffler>(element));
        };
        return prototype;
    });
}

}  // namespace bw::engine
