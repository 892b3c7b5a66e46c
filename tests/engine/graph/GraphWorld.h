#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/graph/GraphBehaviour.h"
#include "engine/graph/GraphDefinition.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/graph/GraphVariables.h"
#include "engine/graph/NativeValues.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tasks/TaskScheduler.h"

namespace bw::engine::graphtest {

// A world on the manual clock with its own node kinds and event bus, for graphs from tests/fixtures/graphs.
struct GraphWorld {
    GraphWorld() {
        nodes.Types().RegisterEnum("Mood", {"Calm", "Angry"});
        nodes.RegisterEvent("EventUnitGoStart", {{"unit", {ValueType::Object, ""}}, {"place", {}}});
    }

    static nlohmann::json ReadFixture(const std::string& name) {
        std::ifstream file(std::string(BW_TEST_FIXTURES_DIR) + "/graphs/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    std::shared_ptr<const GraphDefinition> Load(const std::string& name) {
        return GraphDefinition::Parse(ReadFixture(name), name, nodes);
    }
    // A new object with graph variables and the graph (when given); active at once.
    SceneObject& Spawn(const std::string& name, std::shared_ptr<const GraphDefinition> graph) {
        SceneObject& object = world.CreateObject(name);
        object.AddComponent<GraphVariables>();
        if (graph) object.AddComponent<GraphBehaviour>(std::move(graph));
        return object;
    }
    static const GraphValue& Variable(SceneObject& object, const std::string& name) {
        return object.GetComponent<GraphVariables>()->Variables().Get(name, object.Name());
    }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            loop.RunFrame();
        }
    }

    // Declared first, ended last: the definitions and the running graphs refer to them.
    TypeRegistry types;
    NativeValues natives;
    NodeRegistry nodes{types, natives};
    GraphEventBus bus;
    ManualClock clock;
    FrameLoop loop{clock};
    TaskScheduler scheduler{loop};
    World world{loop};
    Subscription provided = world.Services().Provide(bus);
};

}  // namespace bw::engine::graphtest
