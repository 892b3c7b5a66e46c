#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/params/ParamAccumulator.h"
#include "data/supplies/CartsInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/PatientCareFixture.h"
#include "logic/supplies/CartController.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/ItemsController.h"
#include "scene/CartView.h"
#include "scene/modules/ItemConsumer.h"
#include "scene/modules/ItemDistributor.h"
#include "scene/modules/ItemProducer.h"
#include "scene/modules/ModuleParamsEffector.h"
#include "support/RatioCheck.h"
#include "support/UnitBodiesTown.h"

namespace {

using namespace bw;

using bench::Town;
using bench::TownLayout;

// 30 modules on either side of the town: 60 in all, each with 9 or 10 places of its half's grid.
constexpr int ModulesPerSide = 30;
// Of the modules, this many also take the room's MoneyGeneration per hour of their use.
constexpr int Effectors = 20;
// What a meal costs the clinic to make; its use gives 30 Hunger (the fixture's record).
constexpr double MealPrice = 1;
// Frames before the measurement: a meal handed out at the end of one use is eaten in the body's next use,
// across the town, so the bodies go round twice before the meals travel all the way.
constexpr int WarmUpFrames = 900;
// At most this many frames after the measurement for the meals to be seen travelling: a game minute.
constexpr int TravelFrames = 3600;
// The clinic's money, more than the meals of any run cost.
constexpr double Wealth = 1e9;

// Every module of the town is a kitchen of meals that fills the two food carts at the end of each use, hands
// a meal from a cart to its user when the use stops being active, and turns the meal its user carries into
// Hunger over the use; so that every use produces, distributes and consumes one meal while the carts have
// room and hold one.
class ItemParts final : public bench::TownParts {
public:
    void Prepare(Town& town) override {
        itemsInfo = town.Assets().Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
        // The meal's record with a price, so that every production pays.
        std::vector<std::vector<std::string>> table;
        table.push_back({"", "", "creation", "usage"});
        table.push_back({"Location", "Item", "MoneySoft", "Hunger"});
        std::vector<std::string> meal;
        meal.push_back("Town");
        meal.push_back("Meal");
        meal.push_back(std::to_string(-MealPrice));
        meal.push_back("30");
        table.push_back(meal);
        itemsInfo->Read(table);
        cartsInfo = town.Assets().Load<CartsInfo>("Game/Data/Carts/CartsInfo");
        location = std::make_unique<UnitsLocation>(
            UnitsLocation{town.town->Id(), town.town->Slot(), town.town->ModuleTree(), *town.town});
        store = std::make_unique<ItemsController>(*location, *itemsInfo);
        carts = std::make_unique<CartsController>(*cartsInfo, *store, *town.clock, *location, *itemsInfo,
                                                  *town.units);
        cartsView = &town.World().CreateObject("Carts", &town.root).AddComponent<CartsView>();
        for (const char* id : {"FoodCart", "FoodCartTwo"}) {
            auto& cart = town.World().CreateObject(id, &town.root).AddComponent<CartView>();
            cart.id = test::CartNamed(id);
        }
        town.room->Object().AddComponent<ParamsContainer>().params = {Town::Param("MoneyGeneration")};
    }

    void Register(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*itemsInfo);
        builder.RegisterInstance(*carts);
        builder.RegisterComponent(*cartsView);
    }

    UsableModule& MakeUsable(engine::SceneObject& module) override {
        auto& kitchen = module.AddComponent<ItemProducer>();
        kitchen.items = {test::ItemNamed("Meal")};
        kitchen.carts = {test::CartNamed("FoodCart"), test::CartNamed("FoodCartTwo")};
        auto& counter = module.AddComponent<ItemDistributor>();
        counter.targetUnitsGroup = test::GroupNamed("Guests");
        counter.sourceCartIds = kitchen.carts;
        module.AddComponent<ItemConsumer>().durationParamId = Town::Param("Comfort");
        module.GetComponent<ParamsContainer>()->params.push_back(Town::Param("MoneyGeneration"));
        return kitchen;
    }

    void Started(Town& town) override {
        IParam* money = nullptr;
        if (town.town->RootModule().TryGetParam(Town::Param("MoneySoft"), money)) money->SetValue(Wealth);
        // The carts start full, so that the first uses already hand out meals.
        for (const char* id : {"FoodCart", "FoodCartTwo"}) {
            CartController* cart = nullptr;
            if (!carts->TryGet(test::CartNamed(id), cart)) continue;
            while (!cart->IsFull() && cart->AddItem(test::ItemNamed("Meal"))) {
            }
        }
        IParam* generation = nullptr;
        if (town.room->Module()->TryGetParam(Town::Param("MoneyGeneration"), generation))
            generation->SetValue(120);
        int added = 0;
        for (int side = 0; side < 2 && added < Effectors; ++side) {
            for (ModuleView* view : town.Side(side)) {
                if (added++ >= Effectors) break;
                auto& effector = view->Object().AddComponent<ModuleParamsEffector>();
                effector.sourceModuleId = Town::Module("Room");
                effector.usageDurationParamId = Town::Param("Comfort");
                effector.Inject(*town.sceneScope);
            }
        }
    }

    std::shared_ptr<ItemsInfo> itemsInfo;
    std::shared_ptr<CartsInfo> cartsInfo;
    std::unique_ptr<UnitsLocation> location;
    std::unique_ptr<ItemsController> store;
    std::unique_ptr<CartsController> carts;
    CartsView* cartsView = nullptr;
};

// What the meals did over a stretch of the town's life: how many were made, how many bodies are eating one
// at its end, and whether the effectors added the room's generation. A town whose items do not travel would
// measure nothing of them.
class Travel {
public:
    explicit Travel(Town& town) : town(town) {
        for (int side = 0; side < 2; ++side) {
            for (ModuleView* view : town.Side(side)) {
                if (auto* kitchen = view->Object().GetComponent<ItemProducer>())
                    produced.push_back(kitchen->OnItemProduced.Subscribe([this](const ItemId*) { ++made; }));
            }
        }
    }
    int64_t Made() const { return made; }
    bool Travelled() const { return made > 0 && Eating() > 0 && Effected(); }
    // The bodies whose Hunger grows by a meal now.
    int64_t Eating() const {
        int64_t eating = 0;
        for (const UnitView* body : town.bodies) {
            const UnitController* unit = body->Unit();
            if (unit == nullptr) continue;
            for (const auto& [param, generator] : unit->AllGenerators()) {
                double rate = 0;
                if (param->Info() && param->Info()->Id() == Town::Param("Hunger") &&
                    generator->TryGetAddition("Meal", rate) && rate > 0)
                    ++eating;
            }
        }
        return eating;
    }
    bool Effected() const {
        for (int side = 0; side < 2; ++side) {
            for (ModuleView* view : town.Side(side)) {
                ParamAccumulator* generation = nullptr;
                double addition = 0;
                if (view->Module()->TryGetParam(Town::Param("MoneyGeneration"), generation) &&
                    generation->TryGetAddition(town.room->Module()->SourceId(), addition) && addition > 0)
                    return true;
            }
        }
        return false;
    }

private:
    Town& town;
    int64_t made = 0;
    std::vector<engine::Subscription> produced;
};

// One frame of the town whose 60 modules make, hand out and use up meals, 20 of them adding another
// module's params per hour of use.
void BM_ItemModulesFrame(benchmark::State& state) {
    ItemParts parts;
    Town town(true, ModulesPerSide, &parts, WarmUpFrames);
    Travel travel(town);
    for (auto _ : state) town.Frame();
    // How many frames the loop ran depends on the machine: the town plays on, untimed, until its meals have
    // been made, eaten and have effected a module, or for a game minute at most.
    for (int frame = 0; frame < TravelFrames && !travel.Travelled(); ++frame) town.Frame();
    if (town.bodies.size() != TownLayout::Bodies || town.Using() == 0)
        state.SkipWithError("the bodies are not using the modules");
    else if (!travel.Travelled())
        state.SkipWithError("the meals do not travel");
    state.counters["using"] = static_cast<double>(town.Using());
    state.counters["made"] = static_cast<double>(travel.Made());
    state.counters["eating"] = static_cast<double>(travel.Eating());
}

// The same 60 modules as plain usable modules, the same bodies doing the same uses.
void BM_PlainModulesFrame(benchmark::State& state) {
    Town town(true, ModulesPerSide, nullptr, WarmUpFrames);
    for (auto _ : state) town.Frame();
    if (town.bodies.size() != TownLayout::Bodies || town.Using() == 0)
        state.SkipWithError("the bodies are not using the modules");
    state.counters["using"] = static_cast<double>(town.Using());
}

}  // namespace

BENCHMARK(BM_ItemModulesFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainModulesFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Measured at 0.8 to 1.03 times on a busy machine (1.3 to 1.45 ms against 1.2 to 1.7 ms): the items'
    // work is a few event calls per use, against the walking and the usages of the same 300 bodies.
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_ItemModulesFrame", "BM_PlainModulesFrame", 2.0}});
}
