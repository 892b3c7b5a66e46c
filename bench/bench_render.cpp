// A frame of the game's UI with 300 sprites and 200 text labels, through the null renderer of headless runs
// and through the SDL software renderer (SDL's dummy video driver, no display needed). The baseline is a
// frame of the same SDL renderer that only clears and presents the screen. Texts must come from the cache
// of rendered lines and layouts must not be measured again each frame, or the ratios are missed by far.
// The null renderer's frame is also held against a bare walk over the same nodes: what a node costs the
// UI passes beyond being visited (finding its components by type on every visit costs most of a frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/RatioCheck.h"
#include "support/SoftwareRenderer.h"

using namespace bw::engine;
using bw::bench::ScreenSize;

namespace {

constexpr int Sprites = 300;
constexpr int Labels = 200;

// The screen: a grid of small sprites and a column of short labels over them, all changing nothing.
struct Screen {
    SpriteLibrary sprites;
    std::unique_ptr<UiRoot> root;

    explicit Screen(IRenderer& renderer) {
        auto texture =
            renderer.LoadTexture(std::filesystem::path(BW_TEST_FIXTURES_DIR) / "ui" / "sprites" / "coin.png");
        const Sprite coin{"coin", texture, {0, 0, 16, 16}};
        root = std::make_unique<UiRoot>(renderer.Fonts(), &sprites);
        root->Screen().SetSize(ScreenSize);
        UiNode& canvas = root->AddCanvas("Canvas");
        for (int i = 0; i < Sprites; ++i) {
            UiNode& node = canvas.AddChild("Sprite");
            node.Rect().anchorMin = node.Rect().anchorMax = {0, 0};
            node.Rect().anchoredPosition = {12.0f + (i % 20) * 22.0f, 12.0f + (i / 20) * 50.0f};
            node.Rect().sizeDelta = {20, 20};
            node.AddComponent<Image>().sprite = coin;
        }
        for (int i = 0; i < Labels; ++i) {
            UiNode& node = canvas.AddChild("Label");
            node.Rect().anchorMin = node.Rect().anchorMax = {0, 0};
            node.Rect().anchoredPosition = {60.0f + (i % 4) * 110.0f, 20.0f + (i / 4) * 15.0f};
            node.Rect().sizeDelta = {110, 16};
            auto& text = node.AddComponent<Text>();
            text.fontSize = 12;
            text.SetText("Patient " + std::to_string(i));
        }
    }

    void Frame(IRenderer& renderer) {
        root->Update(1.0 / 60);
        renderer.BeginFrame(Color::Black());
        root->Render(renderer);
        renderer.Present();
    }
};

void BM_NullRendererFrame(benchmark::State& state) {
    NullRenderer renderer(ScreenSize);
    Screen screen(renderer);
    for (auto _ : state) {
        screen.Frame(renderer);
        benchmark::DoNotOptimize(renderer.DrawCount());
    }
}
BENCHMARK(BM_NullRendererFrame);

// Visits every node of the same screen once, reading one member, as a frame's passes walk them.
float Visit(const UiNode& node) {
    float sum = node.LayoutRect().w;
    for (const auto& child : node.Children()) sum += Visit(*child);
    return sum;
}

void BM_BareNodeVisits(benchmark::State& state) {
    NullRenderer renderer(ScreenSize);
    Screen screen(renderer);
    screen.Frame(renderer);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Visit(*screen.root->Find("Canvas")));
    }
}
BENCHMARK(BM_BareNodeVisits);

void BM_SdlRendererFrame(benchmark::State& state) {
    auto renderer = bw::bench::MakeSoftwareRenderer(state);
    if (!renderer) return;
    Screen screen(*renderer);
    for (auto _ : state) {
        screen.Frame(*renderer);
        benchmark::DoNotOptimize(renderer->DrawCount());
    }
}
BENCHMARK(BM_SdlRendererFrame);

void BM_SdlClearFrame(benchmark::State& state) {
    auto renderer = bw::bench::MakeSoftwareRenderer(state);
    if (!renderer) return;
    for (auto _ : state) {
        renderer->BeginFrame(Color::Black());
        renderer->Present();
    }
}
BENCHMARK(BM_SdlClearFrame);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {
                                             {"BM_SdlRendererFrame", "BM_SdlClearFrame", 120.0},
                                             {"BM_NullRendererFrame", "BM_SdlClearFrame", 20.0},
                                             {"BM_NullRendererFrame", "BM_BareNodeVisits", 100.0},
                                         });
}
