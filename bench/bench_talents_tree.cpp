// The talents tree of 30 nodes open over the first clinic while a talent runs: a research start reaches
// every node, which takes its state again (level, availability, the running and pressed looks, the shared
// buttons when pressed), and a frame is drawn. The shipped tree has two talents; its 30 places alternate
// them, so each node is a real one in its own scope, listening as in the game. The start is the research
// controller's own event, raised with the running talent's record, so the tree redraws each time without
// the talent running out of grades. The baseline redraws 30 bare nodes (an image and a text each: a new
// colour and a new level) and draws the same frame, so the ratio is what a node's state adds to a redraw;
// it measures about 2.2 times the baseline on a quiet machine, and the bound of 5 keeps a start to one pass
// over the nodes on a busy one.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "support/RatioCheck.h"
#include "ui/clinic/ResearchFixture.h"
#include "ui/modals/IModalsController.h"

namespace {

using namespace bw;

constexpr int Nodes = 30;
constexpr int Columns = 6;

// A place of the tree, as the shipped tree's own places are: an element of a node's size.
nlohmann::json Place(int i) {
    return {{"name", "Place" + std::to_string(i)},
            {"components",
             {{{"$type", "Engine.UI.UiElement"},
               {"AnchorMin", {0, 1}},
               {"AnchorMax", {0, 1}},
               {"AnchoredPosition", {40 + 64 * (i % Columns), -40 - 64 * (i / Columns)}},
               {"SizeDelta", {56, 56}}}}}};
}

std::shared_ptr<const engine::Template> Parse(const nlohmann::json& json) {
    return engine::Template::Parse(json, json["name"].get<std::string>() + ".json",
                                   engine::TypeRegistry::Shared());
}

struct TalentsTree : test::ResearchFixture {
    void TestBody() override {}

    TalentsResearchModal* tree = nullptr;
    ResearchesController::Record running;

    TalentsTree() {
        OpenResearch();
        ResearchGroupCard* talents = Card("Talents");
        engine::SceneObject* open = talents ? talents->Object().Find("Open") : nullptr;
        engine::UiNode* node = open ? ElementNode(*open) : nullptr;
        if (!node) return;
        // The tree's places are added when the tap shows it, before its first frame starts it.
        Modals().ListenShow<TalentsResearchModal>(ShowReaction<TalentsResearchModal>(
            ListenerKey::Of<&TalentsTree::Redraw>(this), {},
            [this](IModal&, TalentsResearchModal& shown) { AddPlaces(shown); }));
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(*node));
        frames.Frame();
        // Empathy runs: its node shows its progress, the others their states beside a running talent.
        running = Record("Empathy");
        if (running) Researches().Start(running);
        frames.Frame();
    }
    void AddPlaces(TalentsResearchModal& shown) {
        tree = &shown;
        engine::SceneObject* panel = tree->Object().Find("Panel/Tree");
        std::vector<TalentPosition> places;
        for (int i = 0; i < Nodes && panel; ++i) {
            engine::SceneObject* place = Parse(Place(i))->Instantiate(world, panel);
            TalentPosition position;
            position.researchId = Id(i % 2 ? "Mindfulness" : "Empathy");
            position.position = place;
            places.push_back(position);
        }
        tree->positions = places;
    }
    size_t Count() const { return tree ? tree->TalentNodes().size() : 0; }
    void Redraw() {
        if (running) Researches().OnResearchStarted().Raise(*running);
        frames.Frame();
        screen.ui.Update(1.0 / 60);
        renderer.BeginFrame(engine::Color::Black());
        screen.ui.Render(renderer);
        renderer.Present();
    }
};

void BM_TalentsTreeOf30RedrawnOnAStart(benchmark::State& state) {
    TalentsTree tree;
    state.counters["nodes"] = static_cast<double>(tree.Count());
    if (tree.Count() != Nodes) {
        state.SkipWithError("the tree did not make its 30 nodes");
        return;
    }
    for (auto _ : state) tree.Redraw();
}
BENCHMARK(BM_TalentsTreeOf30RedrawnOnAStart);

// 30 bare nodes, an image with a level's text each, over the same screen.
struct BareNodes : test::ResearchFixture {
    void TestBody() override {}

    std::vector<engine::UiImage*> images;
    std::vector<engine::UiText*> levels;
    int round = 0;

    BareNodes() {
        Start();
        nlohmann::json nodes = nlohmann::json::array();
        for (int i = 0; i < Nodes; ++i) {
            nlohmann::json node = Place(i);
            node["components"].push_back({{"$type", "Engine.UI.UiImage"}, {"Color", "#FFFFFF"}});
            node["children"] = {
                {{"name", "Level"},
                 {"components",
                  {{{"$type", "Engine.UI.UiElement"}, {"AnchorMin", {0, 0}}, {"AnchorMax", {1, 1}}},
                   {{"$type", "Engine.UI.UiText"}, {"Text", "0/3"}}}}}};
            nodes.push_back(node);
        }
        engine::SceneObject* canvas =
            Parse(
                {{"name", "Nodes"}, {"components", {{{"$type", "Engine.UI.UiCanvas"}}}}, {"children", nodes}})
                ->Instantiate(world, nullptr);
        for (engine::SceneObject* child : canvas ? canvas->Children() : std::vector<engine::SceneObject*>{}) {
            images.push_back(child->GetComponent<engine::UiImage>());
            engine::SceneObject* level = child->Find("Level");
            levels.push_back(level ? level->GetComponent<engine::UiText>() : nullptr);
        }
        frames.Frame();
    }
    void Redraw() {
        ++round;
        const std::string level = std::to_string(round % 4) + "/3";
        for (size_t i = 0; i < images.size(); ++i) {
            if (images[i] && images[i]->Get())
                images[i]->Get()->color = round % 2 ? engine::Color::White() : engine::Color::Black();
            if (levels[i] && levels[i]->Get()) levels[i]->Get()->SetText(level);
        }
        frames.Frame();
        screen.ui.Update(1.0 / 60);
        renderer.BeginFrame(engine::Color::Black());
        screen.ui.Render(renderer);
        renderer.Present();
    }
};

void BM_BareNodesRedrawn(benchmark::State& state) {
    BareNodes nodes;
    state.counters["nodes"] = static_cast<double>(nodes.images.size());
    for (auto _ : state) nodes.Redraw();
}
BENCHMARK(BM_BareNodesRedrawn);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_TalentsTreeOf30RedrawnOnAStart", "BM_BareNodesRedrawn", 5.0}});
}
