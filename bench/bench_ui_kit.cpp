// A frame of a screen of 200 rounded rectangles, each with an outline and a gradient, whose meshes are all
// built again in the frame (as when every panel changes at once), against a frame of as many plain images,
// and against the screen's budget of 2 ms; and the same screen's frame when nothing changed, which draws
// the meshes kept from before. The graphics build into the meshes they keep, so a rebuild allocates
// nothing once they have grown.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRoot.h"
#include "support/RatioCheck.h"
#include "support/ScreenBudget.h"
#include "support/SoftwareRenderer.h"
#include "ui/effects/AdvancedOutline.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/RoundedRect.h"

using namespace bw;
using bw::bench::ScreenSize;

namespace {

constexpr int Panels = 200;

struct Screen {
    engine::NullRenderer renderer{ScreenSize};
    std::unique_ptr<engine::UiRoot> root = std::make_unique<engine::UiRoot>(renderer.Fonts());
    std::vector<RoundedRect*> panels;

    explicit Screen(bool kit) {
        root->Screen().SetSize(ScreenSize);
        engine::UiNode& canvas = root->AddCanvas("Canvas");
        const engine::Gradient range({{0, {0.2f, 0.3f, 0.8f, 1}}, {1, {0.3f, 0.8f, 0.7f, 1}}}, {});
        for (int i = 0; i < Panels; ++i) {
            engine::UiNode& node = canvas.AddChild("Panel");
            node.Rect().anchorMin = node.Rect().anchorMax = {0, 0};
            node.Rect().anchoredPosition = {30.0f + (i % 10) * 42.0f, 20.0f + (i / 10) * 38.0f};
            node.Rect().sizeDelta = {40, 30};
            if (!kit) {
                node.AddComponent<engine::Image>();
                continue;
            }
            RoundedRect& rect = node.AddComponent<RoundedRect>();
            rect.SetRadius(12);
            panels.push_back(&rect);
            node.AddComponent<AdvancedOutline>();
            node.AddComponent<Gradient>().SetColors(range);
        }
    }

    void Rebuild() {
        for (RoundedRect* rect : panels) rect->SetMeshDirty();
    }
    void Frame() {
        root->Update(1.0 / 60);
        renderer.BeginFrame(engine::Color::Black());
        root->Render(renderer);
        renderer.Present();
    }
};

void BM_KitPanelsFrame(benchmark::State& state) {
    Screen screen(true);
    for (auto _ : state) {
        screen.Rebuild();
        screen.Frame();
        benchmark::DoNotOptimize(screen.renderer.DrawCount());
    }
}
BENCHMARK(BM_KitPanelsFrame);

void BM_KitPanelsKeptFrame(benchmark::State& state) {
    Screen screen(true);
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.renderer.DrawCount());
    }
}
BENCHMARK(BM_KitPanelsKeptFrame);

void BM_PlainImagesFrame(benchmark::State& state) {
    Screen screen(false);
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.renderer.DrawCount());
    }
}
BENCHMARK(BM_PlainImagesFrame);

using bench::BM_ScreenBudget;
BENCHMARK(BM_ScreenBudget);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {
                                             // Medians 65 to 92 on a shared machine, 0.4 of the
                                             // budget.
                                             {"BM_KitPanelsFrame", "BM_PlainImagesFrame", 200.0},
                                             {"BM_KitPanelsFrame", "BM_ScreenBudget", 1.0},
                                             // Medians about 1.9: the kept meshes are only drawn.
                                             {"BM_KitPanelsKeptFrame", "BM_PlainImagesFrame", 4.0},
                                         });
}
