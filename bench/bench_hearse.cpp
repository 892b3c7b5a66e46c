#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "data/params/IParam.h"
#include "data/profiles/IntentsInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/di/Container.h"
#include "engine/reflect/JsonReader.h"
#include "engine/world/DrawnWorld.h"
#include "logic/profiles/IntentsController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitController.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "support/RatioCheck.h"
#include "support/UnitBodiesTown.h"

namespace {

using namespace bw;

using bench::Town;
using bench::TownLayout;

// The dead of one collection: two carriers each, so that the carriers and the walkers are the town's 300
// agents.
constexpr int Dead = 20;
constexpr int Walkers = TownLayout::Bodies - 2 * Dead;

// What the hearse tells, counted: it tells once a collection has ended.
class Notices final : public IMessageSender<GameMessage> {
public:
    void Send(const GameMessage& message) override {
        (void)message;
        ++told;
    }
    int told = 0;
};

// The town's hearse at the far edge of its floor, with the test fixtures' carrier, coffin and holder, and the
// needs that make a patient whose Hunger falls to 10 a dead one. Every collection takes the 20 dead lying
// among the walkers: 40 carriers walk to them and carry them back, each pair casting a ray for the follower
// and placing its coffin every frame.
class Hearse {
public:
    explicit Hearse(Town& town) : town(town) {
        engine::JsonReader::Read(nlohmann::json::parse(R"({"fatalRemovalJob": "Breakfast"})"), *needsInfo,
                                 engine::TypeRegistry::Shared());
        needsInfo->SetRange(FloatRange(0, 100));
        needsInfo->SetCriticalRate(0.3f);
        needsInfo->SetProcessingGroups({Town::Group("Guests")});
        needsInfo->SetIntents(nullptr, nullptr);
        needsInfo->Read({{"Necessities"},
                         {"Location", "Param", "Generation", "Critical", "Fatal"},
                         {"Town", "Hunger", "0", "30", "10"}});
        // The walkers are well fed.
        for (UnitController* unit : town.units->All()) {
            IParam* hunger = nullptr;
            if (unit->TryGetParam(Town::Param("Hunger"), hunger)) hunger->SetValue(100);
        }
        needs = std::make_unique<NecessitiesController>(*needsInfo, town.town->Id(), *town.clock, *town.units,
                                                        intents, *town.town);
        engine::SceneObject& object = town.World().CreateObject("Hearse");
        object.SetActive(false);
        object.GetTransform().SetPosition({10, 0, 19.5f});
        view = &object.AddComponent<FatalUnitsRemovalView>();
        view->carrierTemplate = "Game/Hearse/Carrier";
        view->coffinTemplate = "Game/Hearse/Coffin";
        view->holderTemplate = "Game/Hearse/Holder";
        view->coffinSize = {0.5f, 0.3f, 0.9f};
        engine::SceneObject& gate = town.World().CreateObject("Gate", &object);
        gate.GetTransform().SetPosition(Gate);
        view->spawnPlace = engine::Handle<engine::SceneObject>(gate);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*needs);
        builder.RegisterInstance<IMessageSender<GameMessage>>(notices);
        builder.RegisterComponent(*view).As<FatalUnitsRemovalView, UnitsDeliveryViewBase>();
        scope = builder.Build("Hearse", town.sceneScope.get());
        scope->InjectObject(object);
        object.SetActive(true);
        town.Frame();
    }
    ~Hearse() {
        // The dead go before the hearse that holds their bodies, and the needs after both.
        const std::set<UnitController*> dead = needs->FatalUnits();
        for (UnitController* unit : dead) {
            needs->RemoveFatalUnit(*unit);
            town.units->Remove(*unit, true, true);
        }
        town.World().Destroy(view->Object());
        town.Frame();
        scope.reset();
        needs.reset();
    }

    // Lays the next 20 dead among the walkers on an arc round the gate, so that their carriers reach them
    // together and carry all of them at once, and calls the hearse for them.
    bool Call() {
        std::vector<UnitView*> bodies;
        for (int i = 0; i < Dead; ++i) {
            UnitController* unit = town.units->Add(Town::Unit("Patient"), false);
            UnitView* body = nullptr;
            if (!unit || !town.unitsView->TryGet(*unit, body)) return false;
            bodies.push_back(body);
        }
        town.Frame();
        for (size_t i = 0; i < bodies.size(); ++i) {
            const float angle = glm::radians(15.0f + 150.0f * static_cast<float>(i) / (Dead - 1));
            const glm::vec3 at = Gate + glm::vec3(std::cos(angle), 0.0f, -std::sin(angle)) * Reach;
            if (!bodies[i]->TrySpawn(at)) return false;
            IParam* hunger = nullptr;
            if (!bodies[i]->Unit()->TryGetParam(Town::Param("Hunger"), hunger)) return false;
            hunger->SetValue(5);
        }
        town.Frame();
        if (needs->FatalUnits().size() != Dead) return false;
        ended = notices.told;
        view->Arrive();
        town.Frame();
        ++collections;
        return true;
    }

    // One frame of the town; a collection that has ended calls the next, outside the measured time.
    void Frame(benchmark::State& state) {
        town.Frame();
        Count();
        if (notices.told == ended) return;
        state.PauseTiming();
        if (!Call()) state.SkipWithError("the dead are not laid");
        state.ResumeTiming();
    }

    // The most carriers and coffins seen at once, from the first frame of the first collection on: the
    // measured frames may start after the first pairs are back at the hearse.
    void Count() {
        carriers = std::max(carriers, view->Removers().size());
        carried = std::max(carried, Carrying());
    }

    // The coffins carried now.
    size_t Carrying() const {
        return static_cast<size_t>(std::ranges::count_if(
            view->Object().Children(), [](const auto* part) { return part->Name() == "Coffin"; }));
    }
    // Frames until most of the first collection's dead are carried at once (the first pairs back at the
    // hearse before the last have laid theirs); false when they never were.
    bool UntilCarrying() {
        for (int i = 0; i < 1500; ++i) {
            Count();
            if (Carrying() >= Dead * 3 / 4) return true;
            town.Frame();
        }
        return false;
    }

    int collections = 0;
    size_t carriers = 0;
    size_t carried = 0;
    static constexpr glm::vec3 Gate{10, 0, 19};
    static constexpr float Reach = 7;

private:
    Town& town;
    // The carriers' animators and the holders' constraints run in the drawn world (the walkers, made before
    // it, stay out of it as in the plain town).
    engine::DrawnWorld drawn{town.World()};
    std::shared_ptr<NecessitiesInfo> needsInfo = std::make_shared<NecessitiesInfo>();
    IntentsInfo intentsInfo{{}};
    IntentsController intents{intentsInfo};
    std::unique_ptr<NecessitiesController> needs;
    Notices notices;
    FatalUnitsRemovalView* view = nullptr;
    std::unique_ptr<engine::Container> scope;
    int ended = 0;
};

// One frame of 260 walkers while the hearse collects 20 dead: 40 carriers walking to the bodies and carrying
// them back, one collection after the other.
void BM_HearseFrame(benchmark::State& state) {
    Town town(true, 1, nullptr, TownLayout::WarmUpFrames, Walkers);
    Hearse hearse(town);
    // Measured from the moment most coffins are on their way: the collections' frames from then on.
    if (!hearse.Call() || !hearse.UntilCarrying()) state.SkipWithError("the dead are not carried");
    for (auto _ : state) hearse.Frame(state);
    if (town.Using() == 0) state.SkipWithError("the walkers are not using the beds");
    if (hearse.carriers != 2 * Dead) state.SkipWithError("the dead are not carried in pairs");
    state.counters["collections"] = hearse.collections;
    state.counters["carried"] = static_cast<double>(hearse.carried);
}

// The beds' town of 300 walkers: the frame to keep near.
void BM_TownFrame(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.Frame();
    if (town.Using() == 0) state.SkipWithError("the bodies are not using the beds");
}

}  // namespace

BENCHMARK(BM_HearseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Measured at 0.95 to 1.1 times (1.13 ms against 1.2 ms, 1.3 ms against 1.2 ms) on a busy machine.
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_HearseFrame", "BM_TownFrame", 2.0}});
}
