#pragma once

#include <memory>
#include <string>

#include "engine/graph/GraphList.h"
#include "engine/graph/GraphNode.h"
#include "engine/graph/ValueType.h"

namespace bw::engine {

class NodeRegistry;

// A custom node over an element type: "result" is a random permutation of "inputList", computed when read.
// Unless "alwaysShuffling" is set, the first result is kept and given again on every later read (also
// after the input changed). The result belongs to the node, not to a flow. Elements that are not of the
// element type are an error of the flow that reads.
class Shuffler final : public GraphNode {
public:
    explicit Shuffler(ValueSpec element) : element(std::move(element)) {}

    GraphValue Compute(FlowContext& context, int port) override;

    // Registers the kind `kind` over `element` ({} for any element).
    static void Register(NodeRegistry& registry, std::string kind, ValueSpec element);

private:
    ValueSpec element;
    std::shared_ptr<GraphList> result;
};

}  // namespace bw::engine
