/*
 * Tests single node kinds by wrapping each in a small generated graph. NodeRunner wires object
 * variables to the node's inputs and outputs, RunNode sets variables and fires the "run" event,
 * and Out reads a result. Variables and node state last between runs on the same runner, and
 * several tests depend on this: they change one input, or none, and check what the node
 * remembered.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log/ScopedCapture.h"
#include "engine/world/MeshRenderer.h"
#include "scene/DayCycleRendererController.h"
#include "scene/units/graphs/UnitGraphsFixture.h"

namespace bw::test {
namespace {

class UnitGraphNodesTest : public UnitGraphsFixture {
protected:
    UnitGraphNodesTest() { Start(); }

    // An object whose graph runs one node of `kind` on the custom event "run": its inputs from the object
    // variables named like them, its outputs into object variables named like them.
    engine::SceneObject& NodeRunner(const std::string& kind, const char* in, const char* out,
                                    const std::vector<std::string>& inputs,
                                    const std::vector<std::string>& outputs) {
        nlohmann::json graph = {{"variables", nlohmann::json::object()},
                                {"nodes",
                                 {{{"id", "run"}, {"kind", "CustomEvent"}, {"settings", {{"name", "run"}}}},
                                  {{"id", "node"}, {"kind", kind}}}},
                                {"flows", nlohmann::json::array()},
                                {"values", nlohmann::json::array()}};
        // Inputs need only value wires and no flow: for "actor" the wire is get_actor.value to
        // node.actor.
        for (const std::string& input : inputs) {
            graph["variables"][input] = {{"scope", "object"}};
            graph["nodes"].push_back(
                {{"id", "get_" + input}, {"kind", "GetVariable"}, {"settings", {{"name", input}}}});
            graph["values"].push_back({"get_" + input + ".value", "node." + input});
        }
        // The setters are chained one after another behind the node. With the outputs result and
        // module the flow is node.out, set_result, set_module, so each output is written again on
        // every run that leaves through `out`.
        std::string previous = std::string("node.") + out;
        graph["flows"].push_back({"run.out", std::string("node.") + in});
        for (const std::string& output : outputs) {
            graph["variables"][output] = {{"scope", "object"}};
            graph["nodes"].push_back(
                {{"id", "set_" + output}, {"kind", "SetVariable"}, {"settings", {{"name", output}}}});
            graph["flows"].push_back({previous, "set_" + output + ".in"});
            graph["values"].push_back({"node." + output, "set_" + output + ".value"});
            previous = "set_" + output + ".out";
        }
        engine::SceneObject& object = world.CreateObject(kind, &root);
        Run(object, Graph(graph, kind));
        return object;
    }
    // Sets the inputs and runs the node once.
    void RunNode(engine::SceneObject& runner, const std::map<std::string, engine::GraphValue>& inputs) {
        // Variables not named here keep their values, so RunNode(runner, {}) repeats the node with
        // its last inputs.
        for (const auto& [name, value] : inputs) VariablesOf(runner).Set(name, value);
        engine::GraphBehaviour::TriggerCustomEvent(runner, "run");
    }
    static const engine::GraphValue& Out(engine::SceneObject& runner, const char* name) {
        return VariablesOf(runner).Get(name, "");
    }
    static engine::GraphValue Ids(std::initializer_list<const char*> names) {
        auto list = engine::GraphList::Make();
        for (const char* name : names) list->Add(engine::IdEntry{"ModuleId", name});
        return list;
    }
    static std::string InUse(UnitView& body) {
        UsableModule* usable = nullptr;
        return body.TryGetUsable(usable) ? usable->Object().Name() : "none";
    }
};

// The node keeps a cursor into the list. With Room, Bed, Lamp and the room held, the first run
// ends on index 1, the bed. The next run starts at index 1 again, which is why freeing the room
// changes nothing.
TEST_F(UnitGraphNodesTest, GetUseModuleTriesEachIdOnceFromWhereItStoppedAndNotBeyondAShorterList) {
    UnitView& body = Patient();
    UnitView& other = Patient({3, 0, 3});
    engine::SceneObject& runner =
        NodeRunner("GetUseModule", "inputTrigger", "outputTrigger", {"inputList", "actor"}, {"result"});
    Frame();
    const engine::GraphValue ids = Ids({"Room", "Bed", "Lamp"});
    RunNode(runner, {{"inputList", engine::GraphValue()}, {"actor", engine::GraphValue()}});
    EXPECT_EQ(Out(runner, "result"), false) << "no actor";

    Hold(room, other, 1);
    RunNode(runner, {{"inputList", ids}, {"actor", Ref(body)}});
    EXPECT_EQ(Out(runner, "result"), true);
    EXPECT_EQ(InUse(body), "Bed") << "the room was taken";
    held.clear();
    RunNode(runner, {});
    EXPECT_EQ(InUse(body), "Bed_1") << "begins again at the bed that worked, not at the free room";

    // The cursor is at 1 and this list has one entry, so the free room is not tried and the body
    // keeps the bed it has.
    RunNode(runner, {{"inputList", Ids({"Room"})}});
    EXPECT_EQ(Out(runner, "result"), false);
    EXPECT_EQ(InUse(body), "Bed_1") << "a list shorter than the cursor tries nothing";

    // Ends the body's own use first, so that the beds held below are taken by the other unit
    // alone.
    body.CancelAndCleanUp();
    Hold(room, other, 1);
    Hold(bed, other, 1);
    Hold(farBed, other, 2);
    Hold(otherBed, other, 1);
    // Starting at 1 the node tries indexes 1, 2 and 0 and then stops. The lamp is not held, yet it
    // gives no use either.
    RunNode(runner, {{"inputList", ids}});
    EXPECT_EQ(Out(runner, "result"), false) << "every id tried once: the bed, the lamp, the room";
    held.clear();
    // The failed round left the cursor on index 0, the last one tried, so the freed room wins over
    // the freed beds.
    RunNode(runner, {});
    EXPECT_EQ(Out(runner, "result"), true);
    EXPECT_EQ(InUse(body), "Room") << "the last id tried comes first";
}

TEST_F(UnitGraphNodesTest, TryGetUsableModuleKeepsTheLastModuleFound) {
    UnitView& body = Patient();
    engine::SceneObject& runner =
        NodeRunner("TryGetUsableModule", "input", "output", {"actor"}, {"result", "module"});
    Frame();
    RunNode(runner, {{"actor", Ref(body)}});
    EXPECT_EQ(Out(runner, "result"), false);
    EXPECT_TRUE(Out(runner, "module").IsNone());
    ASSERT_TRUE(body.TryUse(Module("Bed")));
    RunNode(runner, {});
    EXPECT_EQ(Out(runner, "result"), true);
    EXPECT_EQ(Out(runner, "module"), Ref(Usable(bed)));
    body.CancelAndCleanUp();
    // The body uses nothing now, and the false result shows that the flow ran through both
    // setters. The module is therefore what the node put out again, not a variable left unwritten,
    // and a graph has to check `result` before using it.
    RunNode(runner, {});
    EXPECT_EQ(Out(runner, "result"), false);
    EXPECT_EQ(Out(runner, "module"), Ref(Usable(bed)));
}

TEST_F(UnitGraphNodesTest, SceneObjectOfABodyAndCompanionsInAList) {
    UnitView& body = Patient();
    UnitView& other = Patient({3, 0, 3});
    engine::SceneObject& objects = NodeRunner("UnitViewGetSceneObject", "inputTrigger", "outputTrigger",
                                              {"actor"}, {"result", "sceneObject"});
    engine::SceneObject& companions =
        NodeRunner("FindCompanions", "input", "output", {"inputList", "actor"}, {"result"});
    Frame();
    RunNode(objects, {{"actor", Ref(body)}});
    EXPECT_EQ(Out(objects, "result"), true);
    EXPECT_EQ(Out(objects, "sceneObject"), engine::GraphValue(engine::ObjectRef::Of(body.Object())));
    // Unlike TryGetUsableModule above, this node clears its object when there is no actor.
    RunNode(objects, {{"actor", engine::GraphValue()}});
    EXPECT_EQ(Out(objects, "result"), false);
    EXPECT_TRUE(Out(objects, "sceneObject").IsNone());

    RunNode(companions, {{"inputList", engine::GraphList::Make({Ref(body)})}, {"actor", Ref(body)}});
    EXPECT_EQ(Out(companions, "result"), true);
    // The list is still the one from the run before, holding only the first body; just the actor
    // changes, and the answer turns false.
    RunNode(companions, {{"actor", Ref(other)}});
    EXPECT_EQ(Out(companions, "result"), false);
}

TEST_F(UnitGraphNodesTest, ChangeRendererPropertySetsAcceptedKeysAndLogsAUnitWithoutDayCycleRenderers) {
    UnitView& body = Patient();
    UnitView& plain = Patient({3, 0, 3});
    // The renderer and its controller sit on a child of the body, so the node has to look below
    // the object of the actor it is given.
    engine::SceneObject& skin = world.CreateObject("Skin", &body.Object());
    auto& renderer = skin.AddComponent<engine::MeshRenderer>();
    auto& renderers = skin.AddComponent<DayCycleRendererController>();
    RendererData data;
    data.renderer = engine::Handle<engine::Renderer>(renderer);
    // The keys listed here are the ones the node may set. The 0.25 differs from the 0.5 written
    // below, so the check can tell the node's write from this value.
    data.properties = {{"Tint", 0.25f}};
    renderers.rendererDatas.push_back(std::move(data));
    engine::SceneObject& runner = NodeRunner("ChangeRendererProperty", "inputTrigger", "outputTrigger",
                                             {"actor", "propertyKey", "propertyValue"}, {});
    Frame();
    RunNode(runner, {{"actor", Ref(body)}, {"propertyKey", "Tint"}, {"propertyValue", 0.5}});
    EXPECT_EQ(renderer.GetPropertyBlock().FindFloat("Tint"), 0.5f);
    // Actor and value stay as they were; only the key changes, to one missing from the
    // controller's properties.
    RunNode(runner, {{"propertyKey", "Glow"}});
    EXPECT_FALSE(renderer.GetPropertyBlock().FindFloat("Glow").has_value())
        << "a key the renderer does not list";

    // Opened just before the last run, so the count of one error covers that run alone.
    engine::ScopedCapture log;
    RunNode(runner, {{"actor", Ref(plain)}, {"propertyKey", "Tint"}});
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Patient  Game.Scene.DayCycleRendererController not found"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u) << "the flow itself went on without a fault";
    EXPECT_EQ(renderer.GetPropertyBlock().FindFloat("Tint"), 0.5f);
}

}  // namespace
}  // namespace bw::test
