/*
 * Runs patient graphs on real bodies and looks at what the bodies then do. One test writes the
 * graph into a temporary content folder, loads it, rewrites it and loads it again through a new
 * GraphAssets, to show that an edit takes effect on the next run. The other builds its graph in
 * memory and lets it remove the very unit whose event started it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/graph/GraphAssets.h"
#include "engine/log/ScopedCapture.h"
#include "scene/units/graphs/UnitGraphsFixture.h"
#include "support/TempFolder.h"

namespace bw::test {
namespace {

class UnitGraphFilesTest : public UnitGraphsFixture {
protected:
    UnitGraphFilesTest() { Start(); }

    // The patient's graph as the content folder holds it: on its start the body uses a module of `kind`.
    void WritePatientGraph(const char* kind) {
        std::filesystem::create_directories(content / "Game/Graphs");
        std::string graph = R"({
          "nodes": [{"id": "start", "kind": "OnStart"},
                    {"id": "use", "kind": "Call",
                     "settings": {"type": "UnitView", "method": "TryUse",
                                  "arguments": ["id:ModuleId", "enum:MoveSpeed", "bool"]},
                     "inputs": {"moduleId": "KIND", "speed": "Walk", "reuseOnComplete": false}}],
          "flows": [["start.out", "use.in"]]})";
        // The search is case-sensitive, so it skips the "kind" keys and finds the placeholder:
        // with "Bed" the input becomes "moduleId": "Bed".
        graph.replace(graph.find("KIND"), 4, kind);
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before a load reads it.
        std::ofstream(content / "Game/Graphs/Patient.json") << graph;
    }
    std::shared_ptr<const engine::GraphDefinition> LoadPatientGraph(engine::GraphAssets& run) {
        engine::ScopedCapture log;
        auto graph = run.Load("Game/Graphs/Patient");
        for (const engine::LogEntry& entry : log->Entries()) ADD_FAILURE() << entry.message;
        return graph;
    }
    static std::string InUse(UnitView& body) {
        UsableModule* usable = nullptr;
        return body.TryGetUsable(usable) ? usable->Object().Name() : "none";
    }

    TempFolder content;
    // Stands below `content` because it is built from that folder's path; it is also destroyed
    // first, while the folder still exists.
    engine::AssetDatabase files{content.Path(), engine::TypeRegistry::Shared()};
};

TEST_F(UnitGraphFilesTest, AnEditedGraphFileChangesWhatTheNextRunsUnitsDo) {
    WritePatientGraph("Bed");
    {
        // Lives only in this block. The second run makes a new GraphAssets over the same asset
        // database, so the edited file must come through even though `files` has read the old one.
        engine::GraphAssets run(files, nodes);
        UnitView& body = Patient();
        auto graph = LoadPatientGraph(run);
        ASSERT_NE(graph, nullptr);
        Run(body.Object(), graph);
        Frame();
        EXPECT_EQ(InUse(body), "Bed");
    }
    WritePatientGraph("Room");
    engine::GraphAssets nextRun(files, nodes);
    UnitView& body = Patient({3, 0, 3});
    auto graph = LoadPatientGraph(nextRun);
    ASSERT_NE(graph, nullptr);
    Run(body.Object(), graph);
    Frame();
    EXPECT_EQ(InUse(body), "Room");
}

TEST_F(UnitGraphFilesTest, AGraphThatRemovesItsUnitOnTheUsageStartThatCalledItEndsCleanly) {
    engine::ScopedCapture log;
    UnitView& body = Patient();
    Broker(body);
    // The flow goes from the usage start to RemoveSelf and then to "after". The variable turns
    // true only if the flow carries on past the call that removes its own unit.
    Run(body.Object(), Graph(R"({
      "variables": {"after": {"scope": "object", "value": false}},
      "nodes": [{"id": "using", "kind": "EventUnitUsingStart"},
                {"id": "leave", "kind": "Call", "settings": {"type": "UnitView", "method": "RemoveSelf"},
                 "inputs": {"silentExit": false}},
                {"id": "after", "kind": "SetVariable", "settings": {"name": "after"}, "inputs": {"value": true}}],
      "flows": [["using.out", "leave.in"], ["leave.out", "after.in"]]})"_json));
    Frame();
    // The life and the descriptor are taken now, because `body` must not be touched once the graph
    // has removed it.
    const engine::LifetimeRef life = body.Life();
    const std::string descriptor = body.Unit()->Descriptor().ToString();
    bool after = false;
    // The flag is copied into a local when the variable changes, since the table that holds it
    // belongs to an object that is about to go.
    engine::Subscription watch =
        VariablesOf(body.Object())
            .OnChanged.Connect([&after](const std::string& name, const engine::GraphValue& value) {
                if (name == "after" && value.AsBool()) after = true;
            });
    ASSERT_TRUE(body.TryUse(Module("Bed")));
    ASSERT_TRUE(FramesUntil([&after] { return after; }));
    Frames(2);
    EXPECT_FALSE(life.IsAlive()) << "the body is gone";
    for (UnitController* unit : units->All())
        EXPECT_NE(unit->Descriptor().ToString(), descriptor) << "and so is its unit";
    EXPECT_TRUE(Usable(bed).Actions().empty()) << "the bed is free again";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace bw::test
