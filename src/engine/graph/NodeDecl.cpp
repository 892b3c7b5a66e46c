/*
 * Appends ports to a node's declaration and finds them by key; a port's index is its position, so
 * declaration order matters.
 */
#include "engine/graph/NodeDecl.h"

#include "engine/graph/GraphError.h"

namespace bw::engine {

int NodeDecl::Find(std::string_view key) const {
    for (size_t i = 0; i < ports.size(); ++i) {
        if (ports[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

int NodeDecl::Add(PortDecl port) {
    // Flow and value ports share one set of keys, so Find has a single answer.
    if (Find(port.key) >= 0) throw GraphError("port '" + port.key + "' is declared twice");
    ports.push_back(std::move(port));
    return static_cast<int>(ports.size()) - 1;
}

}  // namespace bw::engine
