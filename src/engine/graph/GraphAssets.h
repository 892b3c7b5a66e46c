#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graph/GraphDefinition.h"

namespace bw::engine {

class AssetDatabase;
class NodeRegistry;

// The graph assets of the content folder, each parsed and checked once. A graph that fails to load is
// logged with its file and the fault, and gives nullptr. Main thread only.
class GraphAssets {
public:
    GraphAssets(AssetDatabase& assets, const NodeRegistry& registry) : assets(assets), registry(registry) {}

    std::shared_ptr<const GraphDefinition> Load(std::string_view path);

    // A graph file larger than this is refused before it is parsed.
    static constexpr uintmax_t MaxFileBytes = 4u << 20;

private:
    AssetDatabase& assets;
    const NodeRegistry& registry;
    std::map<std::string, std::shared_ptr<const GraphDefinition>, std::less<>> loaded;
};

}  // namespace bw::engine
