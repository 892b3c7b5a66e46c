/*
 * Follows researches from the logic to the scene: a hub passes their start and finish to the graph
 * event bus, and LocationVariables keeps a flag telling whether one is running. The constructor
 * brings up the town, then the scene object with both components, then the bus listeners, and runs
 * the frames. Each event heard is stored as text, which lets the test check kind, payload and
 * order in one comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/graph/GraphEventBus.h"
#include "engine/graph/SceneVariables.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/research/ResearchesController.h"
#include "scene/units/graphs/LocationVariables.h"
#include "scene/units/graphs/SceneEventHubs.h"

namespace bw::test {
namespace {

// The town's scope with its researches, and a scene object beside it that carries the research hub and
// the location's scene variables.
class ResearchesSceneTest : public EconomyFixture {
protected:
    ResearchesSceneTest() {
        for (const auto& [module, index] : std::vector<std::pair<const char*, int>>{
                 {"Bathroom", 0}, {"VisitRoom", 0}, {"VisitRoom", 1}, {"Bed", 0}, {"Bed", 1}, {"Lamp", 0}}) {
            town->Register(ModuleDescriptor(Module(module), index), nullptr, {});
        }
        town->RootModule().PostInit({});
        for (ModuleController* module : town->Modules()) module->PostInit({});
        town->FinishRegistration();
        town->SetActive(true);
        scene = &world.CreateObject("Scene");
        scene->AddComponent<ResearchesEvents>().Inject(Built());
        scene->AddComponent<LocationVariables>().Inject(Built());
        for (const char* hook : {"EventResearchStarted", "EventResearchFinished"}) {
            listening.push_back(
                bus.Listen(hook, nullptr, [this, hook](std::span<const engine::GraphValue> args) {
                    // An event is noted as info if it has exactly one argument and that refers to
                    // a live object; a missing, extra or dead one gives none and fails the final
                    // comparison.
                    heard.push_back(std::string(hook) + ":" +
                                    (args.size() == 1 && args[0].AsObject().IsAlive() ? "info" : "none"));
                }));
        }
        frames.RunFor(2, 0.1);
    }

    ResearchesController& Researches() { return Built().Resolve<ResearchesController>(); }
    ResearchesInfo::Record Record(const char* name) {
        const ResearchId* id = nullptr;
        EXPECT_TRUE(ResearchIds::TryGet(name, id)) << name;
        ResearchesInfo::Record record;
        EXPECT_TRUE(Researches().TryGetResearchInfo(id, record)) << name;
        return record;
    }
    bool IsAnyResearching() {
        const engine::GraphValue* value =
            engine::SceneVariables::Of(scene->GetScene()).TryGet(LocationVariables::IsAnyResearching);
        // A missing variable fails the test here instead of passing as false.
        EXPECT_NE(value, nullptr);
        return value && value->AsBool();
    }

    engine::SceneObject* scene = nullptr;
    engine::GraphEventBus bus;
    // Declared after the bus, so it is made once the bus exists and ends before the bus is
    // destroyed; both are ready before the constructor body adds the hub.
    engine::Subscription provided = world.Services().Provide(bus);
    std::vector<engine::Subscription> listening;
    std::vector<std::string> heard;
};

TEST_F(ResearchesSceneTest, TheResearchVariableFlipsOnStartAndOnTheLastFinishAndTheGraphsHearBoth) {
    EXPECT_FALSE(IsAnyResearching());
    Researches().Start(Record("Lab"));
    // Read with no frame in between: the flag has to turn on within the call to Start. The
    // finishes below are given frames before they are checked.
    EXPECT_TRUE(IsAnyResearching());
    Researches().Start(Record("Annex"));
    Researches().Force(Record("Lab"));
    frames.RunFor(2, 0.1);
    EXPECT_TRUE(IsAnyResearching()) << "another research still runs";
    Researches().Force(Record("Annex"));
    frames.RunFor(2, 0.1);
    EXPECT_FALSE(IsAnyResearching());
    EXPECT_EQ(heard, (std::vector<std::string>{"EventResearchStarted:info", "EventResearchStarted:info",
                                               "EventResearchFinished:info", "EventResearchFinished:info"}));
}

}  // namespace
}  // namespace bw::test
