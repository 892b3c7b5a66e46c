// A frame of 100 patients' overlays with their bubbles: each overlay follows its body and carries the
// patient's mood dot with its worst need popping in and out, and the shipped bubble of a trait over it,
// against a frame of 100 bare overlays with one empty element each. The bubbles' drivers (the trait, intent
// and need parts of the overlay) change elements only on events, so a frame costs the pop's tween and the
// bubbles' layout.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldCamera.h"
#include "engine/ui/UiImage.h"
#include "support/RatioCheck.h"
#include "ui/GameTypes.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/clinic/UnitOverlayPeriodicElement.h"
#include "ui/kit/KitWorld.h"
#include "ui/layout/WorldAnchor.h"

using namespace bw;

namespace {

constexpr int Patients = 100;

struct Town : test::KitWorld {
    struct Kinds {
        Kinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
    } kinds;
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    engine::Subscription providedAssets = world.Services().Provide(assets);
    int frame = 0;

    // An overlay over a body of its own, its elements made by `fill`.
    template <class Fill>
    void Overlays(Fill fill) {
        engine::SceneObject& canvas = Canvas("UnitOverlays");
        for (int i = 0; i < Patients; ++i) {
            engine::SceneObject& body = world.CreateObject("Body");
            body.GetTransform().SetPosition(
                {static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10) - 5});
            engine::SceneObject& root = world.BeginConstruction("Overlay", &canvas);
            root.AddComponent<engine::UiElement>().Node().Rect().sizeDelta = {56, 56};
            auto& anchor = root.AddComponent<WorldAnchor>();
            anchor.SetCanvasOffset({0, 36, 0});
            anchor.SetAnchor(&body);
            root.AddComponent<UnitOverlay>().unitScaleCameraSize = 6;
            fill(root);
            world.FinishConstruction(root);
        }
        RunFor(1);
    }
    void Step() {
        ++frame;
        drawn.Camera().SetOrthographicSize(6 + 0.5f * static_cast<float>(frame % 8));
        Frame(1.0 / 60);
    }
};

struct Bubbles : Town {
    Bubbles() {
        const auto trait = assets.LoadTemplate("Game/UI/Clinic/Patients/TraitBubbleSleepless");
        Overlays([this, &trait](engine::SceneObject& root) {
            engine::SceneObject& needs = Element(root, "Needs", {0, 0}, {40, 40});
            needs.AddComponent<UnitOverlayElement>().IsVisible().SetValue(true);
            Element(needs, "Mood", {14, 0}, {12, 12}).AddComponent<engine::UiImage>();
            engine::SceneObject& worst = Element(needs, "Worst", {6, 14}, {28, 28});
            worst.AddComponent<engine::UiImage>().sprite = "need_hunger";
            worst.AddComponent<UnitOverlayPeriodicElement>();
            engine::SceneObject* bubble = trait->Instantiate(world, &root);
            bubble->GetComponent<UnitOverlayElement>()->IsVisible().SetValue(true);
        });
    }
};

struct Bare : Town {
    Bare() {
        Overlays([this](engine::SceneObject& root) {
            Element(root, "Element", {0, 0}, {40, 40}).AddComponent<UnitOverlayElement>();
        });
    }
};

void BM_PatientBubblesFrame(benchmark::State& state) {
    Bubbles town;
    for (auto _ : state) {
        town.Step();
        benchmark::DoNotOptimize(town.ui.Roots().size());
    }
}
BENCHMARK(BM_PatientBubblesFrame);

void BM_BareOverlaysFrame(benchmark::State& state) {
    Bare town;
    for (auto _ : state) {
        town.Step();
        benchmark::DoNotOptimize(town.ui.Roots().size());
    }
}
BENCHMARK(BM_BareOverlaysFrame);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {
                                             // Both follow 100 bodies; the bubbles add a pop's tween
                                             // and two small subtrees to lay out per overlay.
                                             {"BM_PatientBubblesFrame", "BM_BareOverlaysFrame", 4.0},
                                         });
}
