#pragma once

#include <string>

namespace bw::test {

// The content authors' reference of what behaviour graphs may use, written from the game's own graph
// registry: the value types, the node kinds with their ports (the engine's and the units'), and the
// methods and properties that graphs call by name. docs/graph-nodes.md holds this text.
class GraphNodesReference {
public:
    static std::string Write();
};

}  // namespace bw::test
