/*
 * Checks the shipped content instead of made-up graphs: it walks the Graphs and Units folders
 * under BW_CONTENT_DIR and loads what it finds. The first test loads graph files directly. The
 * second reads each unit template as plain JSON, takes the graph path from its GraphBehaviour
 * component and loads that graph through the same GraphAssets type. Both rely on the constructor
 * having registered the view types and node kinds before the first load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/graph/GraphAssets.h"
#include "engine/graph/NativeValues.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "scene/units/UnitViewTypes.h"
#include "scene/units/graphs/UnitGraphTypes.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// The behaviour graphs the game ships read with the game's own node kinds and verbs, and every unit
// template runs one of them beside the variables and the broker its events come through.
class ShippedGraphsTest : public testing::Test {
protected:
    ShippedGraphsTest() {
        // Runs after the members below are built: they hold the registries by then, and this fills
        // them before a test loads anything.
        UnitViewTypes::Register(engine::TypeRegistry::Shared());
        UnitGraphTypes::Register(nodes, natives);
    }

    // The "$type" of each component of a template file, with the component itself.
    static std::map<std::string, nlohmann::json> Components(const fs::path& file) {
        std::map<std::string, nlohmann::json> components;
        const nlohmann::json parsed = nlohmann::json::parse(std::ifstream(file));
        // A file without components gives an empty map, so the caller passes over it as not being
        // a unit.
        if (!parsed.contains("components")) return components;
        for (const auto& component : parsed["components"])
            components[component["$type"].get<std::string>()] = component;
        return components;
    }

    engine::NativeValues natives;
    // Order matters here: nodes is built from natives, and graphs from assets and nodes, so each
    // must stand below what it takes.
    engine::NodeRegistry nodes{engine::TypeRegistry::Shared(), natives};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    engine::GraphAssets graphs{assets, nodes};
};

TEST_F(ShippedGraphsTest, EveryGraphFileReadsWithTheGamesNodes) {
    engine::ScopedCapture log;
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(BW_CONTENT_DIR) / "Game/Graphs")) {
        // Loading wants the path without its extension: Patient.json in the folder becomes
        // "Game/Graphs/Patient".
        const std::string path = "Game/Graphs/" + entry.path().stem().string();
        EXPECT_NE(graphs.Load(path), nullptr) << path;
        ++count;
    }
    EXPECT_GE(count, 5u) << "the patient, the doctor, the cook, the cleaner and the builder";
    // A graph may load and still log something; each captured line fails the test, whatever its
    // level.
    for (const engine::LogEntry& line : log->Entries()) ADD_FAILURE() << line.message;
}

TEST_F(ShippedGraphsTest, EveryUnitTemplateRunsAGraphThroughItsBroker) {
    std::set<std::string> used;
    for (const auto& entry : fs::directory_iterator(fs::path(BW_CONTENT_DIR) / "Game/Units")) {
        auto components = Components(entry.path());
        if (!components.contains("Game.Scene.Units.UnitView")) continue;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(components.contains("Engine.Graph.GraphVariables"))
            << name << ": without the variables the broker is off";
        EXPECT_TRUE(components.contains("Game.Scene.Units.Graphs.UnitBroker")) << name;
        // Asserted, since the next line reads "graph" out of this component; without it the lookup
        // would add a null entry and the string conversion would throw.
        ASSERT_TRUE(components.contains("Engine.Graph.GraphBehaviour")) << name;
        const std::string graph = components["Engine.Graph.GraphBehaviour"]["graph"].get<std::string>();
        EXPECT_NE(graphs.Load(graph), nullptr) << name << ": " << graph;
        used.insert(graph);
    }
    // The loop above proves that each template's graph loads; this proves that none of the five
    // roles is left without a template.
    for (const char* graph : {"Game/Graphs/Patient", "Game/Graphs/Doctor", "Game/Graphs/Cook",
                              "Game/Graphs/Cleaner", "Game/Graphs/Builder"})
        EXPECT_TRUE(used.contains(graph)) << graph;
}

}  // namespace
}  // namespace bw::test
