#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/GraphValue.h"
#include "engine/graph/ValueType.h"

namespace bw::engine {

enum class PortKind { FlowIn, FlowOut, ValueIn, ValueOut };

// How a value output gives its value: the node keeps the result of its last run (not per flow), the node
// computes it each time it is read (a pure node), or the flow that the node started carries its own copy
// (the arguments of an event, the item of a loop).
enum class OutputMode { Stored, Computed, PerFlow };

struct PortDecl {
    std::string key;
    PortKind kind;
    ValueSpec valueType;
    GraphValue defaultValue;
    OutputMode mode = OutputMode::Stored;
};

// The ports of one node, in the order in which the node addresses them by index.
class NodeDecl {
public:
    int FlowIn(std::string key) { return Add({std::move(key), PortKind::FlowIn, {}, {}}); }
    int FlowOut(std::string key) { return Add({std::move(key), PortKind::FlowOut, {}, {}}); }
    int ValueIn(std::string key, ValueSpec valueType, GraphValue defaultValue = {}) {
        return Add({std::move(key), PortKind::ValueIn, std::move(valueType), std::move(defaultValue)});
    }
    int ValueOut(std::string key, ValueSpec valueType, OutputMode mode = OutputMode::Stored) {
        return Add({std::move(key), PortKind::ValueOut, std::move(valueType), {}, mode});
    }

    const std::vector<PortDecl>& Ports() const { return ports; }
    const PortDecl& Port(int index) const { return ports[static_cast<size_t>(index)]; }
    // The index of the port `key`, or -1.
    int Find(std::string_view key) const;

private:
    int Add(PortDecl port);
    std::vector<PortDecl> ports;
};

}  // namespace bw::engine
