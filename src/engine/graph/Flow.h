#pragma once

#include <cstdint>
#include <vector>

#include "engine/graph/GraphValue.h"

namespace bw::engine {

// A node waiting for the chain it started to end (a loop over its body, a sequence over its steps), with
// the state of that run.
struct FlowFrame {
    int node = -1;
    int64_t counter = 0;
    GraphValue item;
};

// One flow of control through a graph: where it stands, the outputs it carries for itself (event
// arguments, loop items) and the nodes waiting for its chains to end.
struct Flow {
    struct Local {
        int node;
        int port;
        GraphValue value;
    };

    const GraphValue* FindLocal(int node, int port) const {
        for (auto it = locals.rbegin(); it != locals.rend(); ++it) {
            if (it->node == node && it->port == port) return &it->value;
        }
        return nullptr;
    }
    void SetLocal(int node, int port, GraphValue value) {
        for (auto& local : locals) {
            if (local.node == node && local.port == port) {
                local.value = std::move(value);
                return;
            }
        }
        locals.push_back({node, port, std::move(value)});
    }

    std::vector<Local> locals;
    std::vector<FlowFrame> frames;
    // The frame the running node fills before it calls a chain, or the one it gets back when it resumes.
    FlowFrame scratch;
    // The output to follow next.
    int node = -1;
    int port = -1;
};

}  // namespace bw::engine
