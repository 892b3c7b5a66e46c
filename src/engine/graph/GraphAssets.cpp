/*
 * Loads graphs by asset path and keeps each parsed definition, so later calls share it. A failure
 * is logged and not kept, so the next call for that path tries again.
 */
#include "engine/graph/GraphAssets.h"

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

namespace bw::engine {

std::shared_ptr<const GraphDefinition> GraphAssets::Load(std::string_view path) {
    if (auto found = loaded.find(path); found != loaded.end()) return found->second;
    const std::string file = std::string(path) + ".json";
    auto fail = [&](const std::string& problem) {
        Log::Error("Cannot load graph " + file + ": " + problem);
        return nullptr;
    };
    std::error_code error;
    if (assets.Exists(path)) {
        // If the size cannot be read, the limit is passed over and ReadJson decides the outcome.
        const uintmax_t size = std::filesystem::file_size(assets.Root() / file, error);
        if (!error && size > MaxFileBytes)
            return fail("larger than " + std::to_string(MaxFileBytes) + " bytes");
    }
    std::string problem;
    auto json = assets.ReadJson(path, problem);
    if (!json) return fail(problem);
    try {
        // Parse reports faults by throwing; they become a log entry and nullptr here.
        auto graph = GraphDefinition::Parse(*json, std::string(path), registry);
        loaded.emplace(std::string(path), graph);
        return graph;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace bw::engine
