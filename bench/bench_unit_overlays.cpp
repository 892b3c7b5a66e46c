// A frame of 200 unit overlays while the camera zooms: each overlay follows its body's anchor, takes its
// scale and lift from the zoom every frame and keeps its four elements, evaluated again only when one of
// them changes its visibility (one overlay in twenty does, each frame), against a frame of 200 bare UI
// nodes with four children each, moved and scaled as much by hand.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/render/WorldCamera.h"
#include "support/RatioCheck.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/kit/KitWorld.h"
#include "ui/layout/WorldAnchor.h"

using namespace bw;

namespace {

constexpr int Overlays = 200;
constexpr int Elements = 4;
constexpr int Flipping = 20;

struct Overlaid : test::KitWorld {
    std::vector<engine::SceneObject*> bodies;
    std::vector<UnitOverlayElement*> flipped;
    int frame = 0;

    Overlaid() {
        engine::SceneObject& canvas = Canvas("UnitOverlays");
        for (int i = 0; i < Overlays; ++i) {
            engine::SceneObject& body = world.CreateObject("Body");
            body.GetTransform().SetPosition(
                {static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) - 5});
            bodies.push_back(&body);
            engine::SceneObject& root = world.BeginConstruction("Overlay", &canvas);
            root.AddComponent<engine::UiElement>().Node().Rect().sizeDelta = {56, 56};
            auto& anchor = root.AddComponent<WorldAnchor>();
            anchor.SetCanvasOffset({0, 36, 0});
            anchor.SetAnchor(&body);
            root.AddComponent<UnitOverlay>().unitScaleCameraSize = 6;
            for (int e = 0; e < Elements; ++e) {
                engine::SceneObject& child = Element(root, "Element", {0, 0}, {32, 32});
                auto& element = child.AddComponent<UnitOverlayElement>();
                element.IsVisible().SetValue(e == 0);
                if (e == 1 && i % (Overlays / Flipping) == 0) flipped.push_back(&element);
            }
            world.FinishConstruction(root);
        }
        RunFor(1);
    }

    void Step() {
        ++frame;
        drawn.Camera().SetOrthographicSize(6 + 0.5f * static_cast<float>(frame % 8));
        for (UnitOverlayElement* element : flipped) element->IsVisible().SetValue(frame % 2 == 0);
        Frame(1e-6);
    }
};

struct Bare : test::KitWorld {
    std::vector<engine::UiNode*> nodes;
    int frame = 0;

    Bare() {
        engine::SceneObject& canvas = Canvas("Nodes");
        for (int i = 0; i < Overlays; ++i) {
            engine::SceneObject& root = Element(canvas, "Node", {0, 0}, {56, 56});
            for (int e = 0; e < Elements; ++e) Element(root, "Element", {0, 0}, {32, 32});
            nodes.push_back(&NodeOf(root));
        }
        RunFor(1);
    }

    void Step() {
        ++frame;
        const float scale = 1.0f / (1 + 0.1f * static_cast<float>(frame % 8));
        for (size_t i = 0; i < nodes.size(); ++i) {
            engine::RectTransform& rect = nodes[i]->Rect();
            rect.anchoredPosition = {static_cast<float>(i % 20) * 20 * scale,
                                     static_cast<float>(i / 20) * 40 * scale};
            rect.localScale = {scale, scale};
        }
        Frame(1e-6);
    }
};

void BM_UnitOverlaysFrame(benchmark::State& state) {
    Overlaid overlays;
    for (auto _ : state) {
        overlays.Step();
        benchmark::DoNotOptimize(overlays.ui.Roots().size());
    }
}
BENCHMARK(BM_UnitOverlaysFrame);

void BM_BareNodesFrame(benchmark::State& state) {
    Bare bare;
    for (auto _ : state) {
        bare.Step();
        benchmark::DoNotOptimize(bare.ui.Roots().size());
    }
}
BENCHMARK(BM_BareNodesFrame);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {
                                             // Medians about 1 on a loaded machine: both lay out 200
                                             // moved subtrees; the overlays' own work is small beside it.
                                             {"BM_UnitOverlaysFrame", "BM_BareNodesFrame", 4.0},
                                         });
}
