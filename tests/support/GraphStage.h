#pragma once

#include <memory>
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

namespace bw::test {

// A world on the manual clock with node kinds and an event bus of its own, where graphs run on scene
// objects frame by frame: the ground of the graph tests and of the graph benchmark.
struct GraphStage {
    // A new object with graph variables and the graph (when given); active at once.
    engine::SceneObject& Spawn(const std::string& name,
                               std::shared_ptr<const engine::GraphDefinition> graph) {
        engine::SceneObject& object = world.CreateObject(name);
        object.AddComponent<engine::GraphVariables>();
        if (graph) object.AddComponent<engine::GraphBehaviour>(std::move(graph));
        return object;
    }
    static const engine::GraphValue& Variable(engine::SceneObject& object, const std::string& name) {
        return object.GetComponent<engine::GraphVariables>()->Variables().Get(name, object.Name());
    }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            loop.RunFrame();
        }
    }

    // Declared first, ended last: the definitions and the running graphs refer to them.
    engine::TypeRegistry types;
    engine::NativeValues natives;
    engine::NodeRegistry nodes{types, natives};
    engine::GraphEventBus bus;
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    engine::TaskScheduler scheduler{loop};
    engine::World world{loop};
    engine::Subscription provided = world.Services().Provide(bus);
};

}  // namespace bw::test
