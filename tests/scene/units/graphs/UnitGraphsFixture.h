#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/graph/GraphBehaviour.h"
#include "engine/graph/GraphDefinition.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/GraphVariables.h"
#include "engine/graph/NativeValues.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/graph/SceneVariables.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/graphs/UnitBroker.h"
#include "scene/units/graphs/UnitGraphTypes.h"

namespace bw::test {

// The node kinds of the units' graphs and an event bus of their own; a base, so that they outlive the
// scene whose graphs use them.
struct UnitGraphKinds {
    UnitGraphKinds() { UnitGraphTypes::Register(nodes, natives); }

    engine::NativeValues natives;
    engine::NodeRegistry nodes{engine::TypeRegistry::Shared(), natives};
    engine::GraphEventBus bus;
};

// The unit bodies' town where graphs run on bodies and on objects of the scene.
class UnitGraphsFixture : public UnitGraphKinds, public UnitBodiesFixture {
public:
    std::shared_ptr<const engine::GraphDefinition> Graph(const nlohmann::json& json,
                                                         const std::string& name = "Test") {
        return engine::GraphDefinition::Parse(json, name, nodes);
    }
    // A graph that adds the outputs of every raise of `event` to the object lists "<event>.<output>".
    nlohmann::json Recorder(const std::string& event, const std::vector<std::string>& outputs) {
        nlohmann::json graph = {{"variables", nlohmann::json::object()},
                                {"nodes", {{{"id", "event"}, {"kind", event}}}},
                                {"flows", nlohmann::json::array()},
                                {"values", nlohmann::json::array()}};
        std::string previous = "event.out";
        for (size_t i = 0; i < outputs.size(); ++i) {
            const std::string list = event + "." + outputs[i];
            const std::string get = "get" + std::to_string(i), add = "add" + std::to_string(i);
            graph["variables"][list] = {{"type", "list"}, {"scope", "object"}};
            graph["nodes"].push_back({{"id", get}, {"kind", "GetVariable"}, {"settings", {{"name", list}}}});
            graph["nodes"].push_back({{"id", add}, {"kind", "ListAdd"}});
            graph["flows"].push_back({previous, add + ".in"});
            graph["values"].push_back({get + ".value", add + ".list"});
            graph["values"].push_back({"event." + outputs[i], add + ".item"});
            previous = add + ".out";
        }
        return graph;
    }
    // A new object of the scene that records the event.
    engine::SceneObject& Listener(const std::string& event, const std::vector<std::string>& outputs) {
        engine::SceneObject& object = world.CreateObject("Listener_" + event, &root);
        Run(object, Graph(Recorder(event, outputs)));
        return object;
    }
    // Runs the graph on the object, beside graph variables; its object lists start empty.
    void Run(engine::SceneObject& object, std::shared_ptr<const engine::GraphDefinition> graph) {
        auto* variables = object.GetComponent<engine::GraphVariables>();
        if (!variables) variables = &object.AddComponent<engine::GraphVariables>();
        for (const auto& variable : graph->Variables()) {
            if (variable.scope == engine::VariableScope::Object &&
                variable.valueType == engine::PortTypes::List)
                variables->Variables().Define(variable.name, engine::GraphList::Make());
        }
        object.AddComponent<engine::GraphBehaviour>(std::move(graph));
    }
    // Gives the body graph variables (unless `withVariables` is false) and a broker publishing `params`.
    UnitBroker& Broker(UnitView& body, std::vector<const ParamId*> params = {}, bool withVariables = true) {
        if (withVariables && !body.Object().GetComponent<engine::GraphVariables>())
            body.Object().AddComponent<engine::GraphVariables>();
        auto& broker = body.Object().AddComponent<UnitBroker>();
        broker.paramsAsVars = std::move(params);
        broker.Inject(*sceneScope);
        return broker;
    }

    static engine::VariableTable& VariablesOf(engine::SceneObject& object) {
        return object.GetComponent<engine::GraphVariables>()->Variables();
    }
    // The values recorded in an object list; empty while the list is not there.
    static std::vector<engine::GraphValue> Recorded(engine::SceneObject& object, const std::string& list) {
        const engine::GraphValue* value = VariablesOf(object).TryGet(list);
        if (!value || value->IsNone()) return {};
        return value->AsList()->Items();
    }
    static engine::GraphValue Ref(engine::Component& component) { return engine::ObjectRef::Of(component); }

    engine::Subscription busProvided = world.Services().Provide(bus);
};

}  // namespace bw::test
