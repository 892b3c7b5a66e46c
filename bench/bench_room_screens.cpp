// The upgrade screen of a room with 40 parts: the shipped screen opened over the room (its toggles listed,
// cloned and styled, the first part shown with its effects), one other part selected, a frame drawn and the
// screen taken down again. The target is the 2 ms budget of a frame on the bench machine, which the ratio
// keeps: the baseline instantiates, lays out, draws and destroys 40 bare toggles with a label each, so what
// the screen adds beyond that many rows stays small. Each of its toggles is four times the bare one's objects
// and carries its styles, so it measures about 5.5 times the baseline on a quiet machine (2.4 ms under
// load): the bound of 8 leaves room for a busy one.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeFixture.h"
#include "data/locations/LocationSlot.h"
#include "data/modules/ModuleId.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModuleInfo.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/render/NullRenderer.h"
#include "foundation/SingletonUtility.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "support/RatioCheck.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/controls/TogglePlus.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsFixture.h"

namespace {

using namespace bw;

constexpr int Parts = 40;

// The shipped screens over a room made by hand: four kinds of ten parts each, every part with three
// grades priced in soft money.
struct RoomScreen : test::ModalsFixture {
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    std::shared_ptr<ModalsInfo> shipped = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    LocationSlot slot;
    TradeInfo trade;
    test::TradeRecords tradeRecords;
    std::unique_ptr<TradeSlot> tradeSlot = tradeRecords.Fresh();
    // The kinds of shipped modules, for the names their toggles take.
    const ModuleId* room = Kind("Kitchen");
    const ModuleId* kinds[4] = {Kind("KitchenBurner"), Kind("KitchenFryer"), Kind("LaundryWasher"),
                                Kind("Pharmacy")};
    std::vector<std::unique_ptr<ModuleController>> controllers;
    ModuleView* roomView = nullptr;

    RoomScreen() {
        catalogue = shipped.get();
        services = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(trade);
            builder.RegisterInstance(*tradeSlot);
            builder.RegisterEntryPoint<TradeController>().AsSelf();
        };
        roomView = &View(room, world.CreateObject("Room"), {});
        for (int i = 0; i < Parts; ++i) {
            const double base = 10.0 * (1 + i % 4);
            View(kinds[i % 4], world.CreateObject("Part" + std::to_string(i), &roomView->Object()),
                 {base, base * 2, base * 4});
        }
        StartUi();
    }
    static const ModuleId* Kind(const char* name) {
        const ModuleId* id = nullptr;
        ModuleIds::TryGet(name, id);
        return id;
    }
    ModuleView& View(const ModuleId* kind, engine::SceneObject& object, const std::vector<double>& prices) {
        auto info = std::make_shared<ModuleInfo>(nullptr, kind);
        for (double price : prices)
            info->AddGrade(ModuleGrade({}, {ParamEffect(ParamIds::MoneySoft(), false, -price)}, {}));
        auto& part = object.AddComponent<ModuleView>();
        part.id = kind;
        controllers.push_back(std::make_unique<ModuleController>(
            info, *params, nullptr, slot, nullptr,
            ModuleDescriptor(kind, static_cast<int32_t>(controllers.size())), 0,
            std::span<const ParamId* const>(), nullptr, nullptr));
        part.Init(view, *controllers.back());
        return part;
    }
    // Opens the screen, selects the second part, draws a frame and takes the screen down.
    int OpenSelectAndClose() {
        auto* screen = Modals().Show<ModuleUpgradeModal>({ModalArgument::Of<ModuleView>(*roomView)});
        Frame();
        const std::vector<ModuleToggle*> toggles =
            screen ? screen->SubmoduleToggles() : std::vector<ModuleToggle*>{};
        if (toggles.size() > 1 && toggles[1]->Toggle()) toggles[1]->Toggle()->SetIsOn(true);
        Draw();
        if (screen) world.Destroy(screen->Object());
        Frame();
        return static_cast<int>(toggles.size());
    }
};

void BM_RoomUpgradeScreenWith40Parts(benchmark::State& state) {
    RoomScreen room;
    state.counters["toggles"] = room.OpenSelectAndClose();

    for (auto _ : state) room.OpenSelectAndClose();
}
BENCHMARK(BM_RoomUpgradeScreenWith40Parts);

// A canvas of 40 bare toggles in a vertical layout, each a rounded rectangle with a label, as a template.
std::shared_ptr<const engine::Template> BareToggles() {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < Parts; ++i) {
        rows.push_back({{"name", "Toggle"},
                        {"components",
                         {{{"$type", "Engine.UI.UiElement"}, {"SizeDelta", {0, 64}}},
                          {{"$type", "Engine.UI.UiLayoutElement"}, {"PreferredHeight", 64}},
                          {{"$type", "Game.UI.RoundedRect"}, {"Color", "#FFFFFF"}, {"Radius", {12}}},
                          {{"$type", "Game.UI.TogglePlus"}}}},
                        {"children",
                         {{{"name", "Label"},
                           {"components",
                            {{{"$type", "Engine.UI.UiElement"}, {"AnchorMin", {0, 0}}, {"AnchorMax", {1, 1}}},
                             {{"$type", "Engine.UI.UiText"}, {"Text", "Part " + std::to_string(i)}}}}}}}});
    }
    return engine::Template::Parse(
        {{"name", "Toggles"},
         {"components",
          {{{"$type", "Engine.UI.UiCanvas"}}, {{"$type", "Engine.UI.UiVerticalLayout"}, {"Spacing", 6}}}},
         {"children", rows}},
        "Toggles.json", engine::TypeRegistry::Shared());
}

// The same machinery without the screen: the bare toggles instantiated, laid out, drawn and destroyed.
void BM_BareTogglesLaidOut(benchmark::State& state) {
    test::ModalsFixture ui;
    const auto toggles = BareToggles();
    for (auto _ : state) {
        engine::SceneObject* canvas = toggles->Instantiate(ui.world, nullptr);
        ui.Draw();
        if (canvas) ui.world.Destroy(*canvas);
        ui.Frame();
    }
}
BENCHMARK(BM_BareTogglesLaidOut);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_RoomUpgradeScreenWith40Parts", "BM_BareTogglesLaidOut", 8.0}});
}
