// A frame of the game's screens: the shipped HUD with a screen stacked over it, 300 UI nodes in all, on the
// null renderer of headless runs, through the world's frame (the stack, the screens' components) and the UI's
// update and drawing. The target is under 2 ms a frame on the bench machine, which the ratio keeps: the
// baseline is a null-renderer frame of as many bare nodes as bench_render's sprites, so what the modal frame
// adds beyond drawing that many nodes stays small.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRoot.h"
#include "support/RatioCheck.h"
#include "ui/modals/ModalsFixture.h"

namespace {

using namespace bw;

constexpr int Nodes = 300;

// A stacked screen of panels with labels, as many nodes as make 300 with the HUD's.
std::shared_ptr<const engine::Template> Stacked(int nodes) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < nodes / 2; ++i) {
        const float x = 20.0f + (i % 10) * 76.0f;
        const float y = 20.0f + (i / 10) * 38.0f;
        children.push_back({{"name", "Cell"},
                            {"components",
                             {{{"$type", "Engine.UI.UiElement"},
                               {"AnchorMin", {0, 0}},
                               {"AnchorMax", {0, 0}},
                               {"AnchoredPosition", {x, y}},
                               {"SizeDelta", {72, 34}}},
                              {{"$type", "Engine.UI.UiImage"}, {"Color", "#3C6E47F0"}}}},
                            {"children",
                             {{{"name", "Label"},
                               {"components",
                                {{{"$type", "Engine.UI.UiElement"},
                                  {"AnchorMin", {0, 0}},
                                  {"AnchorMax", {1, 1}},
                                  {"SizeDelta", {0, 0}}},
                                 {{"$type", "Engine.UI.UiText"}, {"Text", "Lot " + std::to_string(i)}}}}}}}});
    }
    return engine::Template::Parse({{"name", "Shop"},
                                    {"components",
                                     {{{"$type", "Engine.UI.UiCanvas"}},
                                      {{"$type", "Engine.UI.UiCanvasGroup"}},
                                      {{"$type", "Game.UI.Modals.CanvasModal"}}}},
                                    {"children", children}},
                                   "Shop.json", engine::TypeRegistry::Shared());
}

// The UI's nodes below its root canvases.
int Count(const engine::UiNode& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += Count(*child);
    return count;
}

struct Screens : test::ModalsFixture {
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    std::shared_ptr<ModalsInfo> shipped = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");

    Screens() {
        catalogue = shipped.get();
        StartUi();
        int hud = 0;
        for (const auto& root : screen.ui.Roots()) hud += Count(*root);
        Modals().Show(ModalInfo(Stacked(Nodes - hud)), {});
        Frame();
    }
};

void BM_HudAndStackedScreenFrame(benchmark::State& state) {
    Screens screens;
    int nodes = 0;
    for (const auto& root : screens.screen.ui.Roots()) nodes += Count(*root);
    state.counters["nodes"] = nodes;
    for (auto _ : state) screens.Draw();
}
BENCHMARK(BM_HudAndStackedScreenFrame);

void BM_BareNodesFrame(benchmark::State& state) {
    engine::NullRenderer renderer({800, 600});
    engine::UiRoot root(renderer.Fonts());
    root.Screen().SetSize({800, 600});
    engine::UiNode& canvas = root.AddCanvas("Canvas");
    for (int i = 0; i < Nodes; ++i) {
        engine::UiNode& node = canvas.AddChild("Node");
        node.Rect().anchorMin = node.Rect().anchorMax = {0, 0};
        node.Rect().anchoredPosition = {12.0f + (i % 20) * 22.0f, 12.0f + (i / 20) * 30.0f};
        node.Rect().sizeDelta = {20, 20};
        node.AddComponent<engine::Image>();
    }
    for (auto _ : state) {
        root.Update(1.0 / 60);
        renderer.BeginFrame(engine::Color::Black());
        root.Render(renderer);
        renderer.Present();
    }
}
BENCHMARK(BM_BareNodesFrame);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_HudAndStackedScreenFrame", "BM_BareNodesFrame", 3.0}});
}
