// A test-only host of the game in a window, composed as the game itself composes it, that buys a crystal
// pack as a player does once the first clinic's HUD is on screen: a click on the HUD's shop button, on the
// crystals' tab, on the smallest crystal pack's price, then on the store sheet's "Pay". It prints the screens
// on the stack and the HUD's crystals at each step. Takes the game's options; it needs a display.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "WindowProbe.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"

using namespace bw;

namespace {

// Frames to wait once the HUD is there, so that the loading has passed, and after each step.
constexpr int SettleFrames = 240;
constexpr int StepFrames = 60;

std::string Stack(engine::World& world) {
    std::string names;
    for (CanvasModal* modal : world.FindComponents<CanvasModal>(false)) {
        if (!modal->IsStarted()) continue;
        names += (names.empty() ? "" : " ") + modal->Object().Name();
    }
    return names;
}

std::string Text(engine::UiRoot& ui, const std::string& node) {
    engine::UiNode* found = ui.Find(node);
    engine::Text* text = found ? found->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "none";
}

// Clicks the middle of the node named by a path of names ("Tile/Buy": the first "Buy" under the first
// "Tile") as the mouse would; false when there is none.
bool Click(app::GameWindow& window, const std::string& path) {
    engine::UiNode* node = nullptr;
    size_t begin = 0;
    while (begin <= path.size()) {
        const size_t slash = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, slash - begin);
        node = node ? node->Find(name) : window.Ui().Find(name);
        if (!node) return false;
        begin = slash + 1;
    }
    const float scale = window.Ui().ScaleOf(*node);
    const glm::vec2 centre = node->WorldRect().Center() * scale;
    const int height = window.Ui().Screen().Size().y;
    test::PushClick(static_cast<int>(centre.x), height - static_cast<int>(centre.y));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    test::WindowProbe probe(argc, argv, "shop-probe");
    if (probe.Failure()) return probe.Failure();
    app::GameHost& host = probe.Host();
    app::GameWorld& game = probe.Game();
    app::GameWindow& window = probe.Window();

    int settled = 0;
    int step = 0;
    bool done = false;
    // Each step clicks one node and prints what the player then sees.
    const char* const clicks[] = {"Shop", "TabCrystals", "Lot_crystals_small/Buy", "StorePay"};
    auto play = host.Loop().Add(engine::Phase::Update, [&] {
        if (done) return;
        if (!game.World().FindComponent<HUDModal>(false)) return;
        if (settled < SettleFrames) {
            ++settled;
            return;
        }
        if (step % StepFrames == 0) {
            const int index = step / StepFrames;
            std::printf("shop-probe: step %d: %s, crystals %s\n", index, Stack(game.World()).c_str(),
                        Text(window.Ui(), "Balance").c_str());
            if (index < 4) {
                if (!Click(window, clicks[index])) std::printf("shop-probe: no %s\n", clicks[index]);
            } else {
                done = true;
                host.Loop().Application().RequestQuit();
            }
        }
        std::fflush(stdout);
        ++step;
    });
    host.Run();
    std::printf("shop-probe: ended\n");
    std::fflush(stdout);
    return done ? 0 : 1;
}
