// A frame of ten quest cards of the shipped template animating at once (each turning complete, with its
// bar's colour sweep, its ripples and its look blended every frame, while it moves to its place in the
// pile), against a frame of the same ten cards at rest, laid out and drawn on the null renderer. Frames are
// a microsecond of game time, so the cards stay in motion for as long as the benchmark runs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Template.h"
#include "engine/objects/SceneObject.h"
#include "support/RatioCheck.h"
#include "ui/clinic/quests/QuestUI.h"
#include "ui/params/ParamsUiFixture.h"

using namespace bw;

namespace {

constexpr int Cards = 10;
constexpr double Step = 1e-6;

struct Stack : test::ParamsUiWorld {
    std::vector<QuestUI*> cards;

    explicit Stack(bool moving) {
        engine::SceneObject& canvas = Canvas("HUD");
        engine::SceneObject& column = Element(canvas, "Quests", {8, 40}, {0, 720});
        auto card = assets.LoadTemplate("Game/UI/Widgets/QuestCard");
        for (int i = 0; i < Cards; ++i) {
            engine::SceneObject* copy = card ? card->Instantiate(world, &column) : nullptr;
            if (auto* quest = copy ? copy->GetComponent<QuestUI>() : nullptr) cards.push_back(quest);
        }
        Frame();
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->SetAnchor({0, static_cast<float>(i) / Cards});
            cards[i]->DesignComplete(false, false);
        }
        Frame();
        if (!moving) return;
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->DesignComplete(true, true);
            cards[i]->UpdateIndent(1, static_cast<int>(i % 4));
        }
        Frame(Step);
    }

    void Draw() {
        Frame(Step);
        ui.Render(renderer);
        renderer.Present();
    }
};

void BM_QuestCardsAnimatingFrame(benchmark::State& state) {
    Stack stack(true);
    if (stack.cards.size() != Cards) state.SkipWithError("the card template did not load");
    for (auto _ : state) {
        stack.Draw();
        benchmark::DoNotOptimize(stack.ui.Roots().size());
    }
}
BENCHMARK(BM_QuestCardsAnimatingFrame);

void BM_QuestCardsAtRestFrame(benchmark::State& state) {
    Stack stack(false);
    if (stack.cards.size() != Cards) state.SkipWithError("the card template did not load");
    for (auto _ : state) {
        stack.Draw();
        benchmark::DoNotOptimize(stack.ui.Roots().size());
    }
}
BENCHMARK(BM_QuestCardsAtRestFrame);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {
                                             // The moving cards blend their looks, lay themselves out
                                             // again and rebuild their meshes every frame.
                                             {"BM_QuestCardsAnimatingFrame", "BM_QuestCardsAtRestFrame", 4.0},
                                         });
}
