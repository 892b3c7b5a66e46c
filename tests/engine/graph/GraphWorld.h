/*
 * Prepares a stage whose node library knows the enum and the event registered here, and parses
 * JSON fixture graphs against that library by bare name.
 */
#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "support/GraphStage.h"

namespace bw::engine::graphtest {

// The graph stage with the node kinds of the graphs in tests/fixtures/graphs.
struct GraphWorld : test::GraphStage {
    GraphWorld() {
        nodes.Types().RegisterEnum("Mood", {"Calm", "Angry"});
        nodes.RegisterEvent("EventUnitGoStart", {{"unit", {ValueType::Object, ""}}, {"place", {}}});
    }

    // A file that cannot be opened leaves the text empty, and parse then throws instead of
    // returning a null document.
    static nlohmann::json ReadFixture(const std::string& name) {
        std::ifstream file(std::string(BW_TEST_FIXTURES_DIR) + "/graphs/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    std::shared_ptr<const GraphDefinition> Load(const std::string& name) {
        return GraphDefinition::Parse(ReadFixture(name), name, nodes);
    }
};

}  // namespace bw::engine::graphtest
