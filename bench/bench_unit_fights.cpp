#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "data/params/IParam.h"
#include "data/profiles/IntentsInfo.h"
#include "data/supplies/GarbageInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/di/Container.h"
#include "foundation/FloatRange.h"
#include "logic/profiles/IntentsController.h"
#include "logic/supplies/GarbageController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/UnitController.h"
#include "scene/GarbageItemView.h"
#include "scene/GarbageView.h"
#include "scene/units/Fightable.h"
#include "support/RatioCheck.h"
#include "support/UnitBodiesTown.h"

namespace {

using namespace bw;

using bench::Town;
using bench::TownLayout;

constexpr int Fightables = 40;
constexpr int Walkers = 60;
constexpr int Attackers = 100;
constexpr int Cleaners = 100;
constexpr int Items = 200;
// Each fightable takes three attackers at once, so that the 100 find a slot among the 40.
constexpr size_t FightSlots = 3;

// The riot of the beds' town: its patients' hunger is their one need (critical below 30), and a guest
// group gone critical riots against the chefs. The town's garbage lies at its owned usable modules.
class FightParts final : public bench::TownParts {
public:
    void Prepare(Town& town) override {
        needsInfo.SetRange(FloatRange(0, 100));
        needsInfo.SetCriticalRate(0.3f);
        needsInfo.SetProcessingGroups({Town::Group("Guests")});
        needsInfo.SetGuardGroup(Town::Group("Chefs"));
        needsInfo.Read({{"Needs"},
                        {"Location", "Param", "Generation", "Critical", "Fatal"},
                        {"Town", "Hunger", "0", "30", "0"}});
        needs = std::make_unique<NecessitiesController>(needsInfo, town.town->Id(), *town.clock, *town.units,
                                                        intents, *town.town);
        battles = std::make_unique<BattlesController>(*needs, *town.units, town.Time());
        garbageInfo = town.Assets().Load<GarbageInfo>("Game/Data/Garbage/GarbageInfo");
        garbage = std::make_unique<GarbageController>(
            *garbageInfo,
            UnitsLocation{town.town->Id(), town.town->Slot(), town.town->ModuleTree(), *town.town},
            *town.clock, *town.units, *town.unitsTable, nullptr);
        engine::SceneObject& object = town.World().CreateObject("Garbage", &town.root);
        object.SetActive(false);
        garbageView = &object.AddComponent<GarbageView>();
        garbageView->itemTemplates = {"Game/Props/Garbage"};
    }

    void Register(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*battles);
        builder.RegisterInstance(*garbageInfo);
        builder.RegisterInstance(*garbage);
        builder.RegisterComponent(*garbageView);
    }

    // The saved garbage shows once the modules are owned.
    void Started(Town& town) override {
        garbage->GarbageCount().SetValue(Items);
        town.sceneScope->Inject(*garbageView);
        garbageView->Object().SetActive(true);
    }

    NecessitiesInfo needsInfo;
    IntentsInfo intentsInfo{{}};
    IntentsController intents{intentsInfo};
    std::unique_ptr<NecessitiesController> needs;
    std::unique_ptr<BattlesController> battles;
    std::shared_ptr<GarbageInfo> garbageInfo;
    std::unique_ptr<GarbageController> garbage;
    GarbageView* garbageView = nullptr;
};

// 60 patients walking between the beds, 40 more walking as well while the chefs fight them, 100 chefs
// following and fighting those 40 (their hit points are not hurt, so that the riot lasts), and 100 patients
// cleaning the 200 pieces of garbage (a cleaned piece is littered again), as their graphs would: a chef or a
// cleaner left without an enemy or a piece tries again the next frame.
class FightTown {
public:
    explicit FightTown(FightParts& parts)
        : parts(parts), town(true, 1, &parts, TownLayout::WarmUpFrames, Walkers + Fightables) {
        for (size_t i = 0; i < Fightables && i < town.bodies.size(); ++i) MakeFightable(*town.bodies[i]);
        std::mt19937 random(13);
        std::uniform_real_distribution<float> x(0.5f, 8.5f), z(0.5f, 19.5f);
        auto spawn = [&](const char* kind, bool persist, std::vector<UnitView*>& into) {
            UnitController* unit = town.units->Add(Town::Unit(kind), persist);
            UnitView* body = nullptr;
            if (unit && town.unitsView->TryGet(*unit, body)) into.push_back(body);
        };
        for (int i = 0; i < Attackers; ++i) spawn("Chef", true, chefs);
        for (int i = 0; i < Cleaners; ++i) spawn("Patient", false, cleaners);
        town.Frame();
        for (std::vector<UnitView*>* bodies : {&chefs, &cleaners}) {
            for (size_t i = 0; i < bodies->size(); ++i)
                (*bodies)[i]->TrySpawn({(i % 2 == 0 ? 0.0f : 11.0f) + x(random), 0.0f, z(random)});
        }
        for (UnitView* cleaner : cleaners) {
            littering.push_back(cleaner->OnCleanFinish.Subscribe([this](GarbageItemView*) { Litter(); }));
        }
        Riot();
        for (UnitView* chef : chefs) chef->TryJoinBattle();
        for (int i = 0; i < TownLayout::WarmUpFrames; ++i) Step();
    }

    // The controllers go before the scene, as they came after its tables.
    ~FightTown() {
        littering.clear();
        parts.battles.reset();
        parts.needs.reset();
        parts.garbage.reset();
    }

    void Step() {
        town.Frame();
        for (UnitView* chef : chefs) {
            Fightable* enemy = nullptr;
            if (!chef->ActionValue()) chef->TryFight(enemy);
        }
        for (UnitView* cleaner : cleaners) {
            if (!cleaner->ActionValue()) cleaner->TryClean(MoveSpeed::Run);
        }
    }

    bool Rioting() const { return !parts.battles->NecessityBattles().empty(); }
    size_t Fighting() const { return Active(chefs); }
    size_t Attacking() const {
        return static_cast<size_t>(std::ranges::count_if(
            chefs, [](const UnitView* chef) { return chef->ActionValue() != nullptr; }));
    }
    size_t Cleaning() const { return Active(cleaners); }
    size_t Lying() const { return parts.garbageView->ItemViewsViews().size(); }

private:
    static size_t Active(const std::vector<UnitView*>& bodies) {
        size_t count = 0;
        for (const UnitView* body : bodies)
            count += body->ActionValue() && body->ActionValue()->IsActive().Value();
        return count;
    }
    // A walker of the guests, counted among them, whose hit points the fight does not lower.
    void MakeFightable(UnitView& body) {
        town.units->Persist(*body.Unit());
        auto& fightable = body.Object().AddComponent<Fightable>();
        fightable.hpId = Town::Param("Hunger");
        fightable.damageId = Town::Param("Recovery");
        fightable.activities.resize(FightSlots);
        for (FightInfo& slot : fightable.activities) slot.radius = 0.8f;
        fightable.Inject(*town.sceneScope);
        town.Frame();
        if (IParam* damage = ParamOf(body, "Recovery")) damage->SetValue(0);
    }
    static IParam* ParamOf(UnitView& body, const char* name) {
        IParam* param = nullptr;
        return body.Unit()->TryGetParam(Town::Param(name), param) ? param : nullptr;
    }
    // The guests go hungry while the player is at the location: the riot starts.
    void Riot() {
        town.town->SetActive(true);
        for (UnitController* patient : town.units->Get(Town::Group("Guests"))) {
            IParam* hunger = nullptr;
            if (patient->TryGetParam(Town::Param("Hunger"), hunger)) hunger->SetValue(20);
        }
        for (int i = 0; i < 50 && !Rioting(); ++i) town.Frame();
    }
    void Litter() {
        parts.garbage->GarbageCount().SetValue(parts.garbage->GarbageCount().Value() + 1);
        parts.garbage->OnGarbageSpawned.Raise();
    }

    FightParts& parts;
    Town town;
    std::vector<UnitView*> chefs;
    std::vector<UnitView*> cleaners;
    std::vector<engine::Subscription> littering;
};

void BM_UnitFightsFrame(benchmark::State& state) {
    FightParts parts;
    FightTown town(parts);
    for (auto _ : state) town.Step();
    if (!town.Rioting()) state.SkipWithError("no riot");
    if (town.Fighting() == 0) state.SkipWithError("the chefs are not fighting");
    if (town.Cleaning() == 0) state.SkipWithError("nobody is cleaning");
    state.counters["attacking"] = static_cast<double>(town.Attacking());
    state.counters["fighting"] = static_cast<double>(town.Fighting());
    state.counters["cleaning"] = static_cast<double>(town.Cleaning());
    state.counters["lying"] = static_cast<double>(town.Lying());
}

// The beds' town of 300 walkers: the frame to keep near.
void BM_TownFrame(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.Frame();
    if (town.Using() == 0) state.SkipWithError("the bodies are not using the beds");
}

}  // namespace

BENCHMARK(BM_UnitFightsFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Measured at 0.8 times (1.35 ms against 1.7 ms) on a busy machine: the plain town's 300 walkers all
    // walk, where here the fighters stand by their enemies and the cleaners sweep.
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_UnitFightsFrame", "BM_TownFrame", 2.0}});
}
