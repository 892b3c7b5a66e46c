// A test-only host of the game in a window, composed as the game itself composes it, that plays the
// player's keys once the first clinic's HUD is on screen: the back key (Escape), then a click on the quit
// screen's button. It prints what the stack holds at each step and how many frames the game ran after the
// click before it ended. Takes the game's options; it needs a display.

#include <SDL.h>

#include <cstdio>
#include <string>

#include "WindowProbe.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiElement.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/QuitModal.h"

using namespace bw;

namespace {

// Frames to wait once the HUD is there, so that the loading has passed, and after each step.
constexpr int SettleFrames = 240;
constexpr int StepFrames = 30;

void Escape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
}

// The screens on the stack, bottom first, by their names.
std::string Stack(engine::World& world) {
    std::string names;
    for (CanvasModal* modal : world.FindComponents<CanvasModal>(false)) {
        if (!modal->IsStarted()) continue;
        names += (names.empty() ? "" : " ") + modal->Object().Name();
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    test::WindowProbe probe(argc, argv, "modals-probe");
    if (probe.Failure()) return probe.Failure();
    app::GameHost& host = probe.Host();
    app::GameWorld& game = probe.Game();
    app::GameWindow& window = probe.Window();

    int settled = 0;
    int step = 0;
    int afterClick = -1;
    auto play = host.Loop().Add(engine::Phase::Update, [&] {
        if (afterClick >= 0) {
            ++afterClick;
            return;
        }
        if (!game.World().FindComponent<HUDModal>(false)) return;
        if (settled < SettleFrames) {
            ++settled;
            return;
        }
        if (step == 0) {
            std::printf("modals-probe: shown %s\n", Stack(game.World()).c_str());
            Escape();
        } else if (step == StepFrames) {
            std::printf("modals-probe: after the back key %s\n", Stack(game.World()).c_str());
            auto* quit = game.World().FindComponent<QuitModal>(false);
            engine::UiButton* button = quit ? quit->quitButton.Get() : nullptr;
            engine::UiElement* element = button ? engine::UiElement::Of(button->Object()) : nullptr;
            if (!element) {
                std::printf("modals-probe: no quit button\n");
                host.Loop().Application().RequestQuit();
                return;
            }
            const float scale = window.Ui().ScaleOf(element->Node());
            const glm::vec2 centre = element->Node().WorldRect().Center() * scale;
            const int height = window.Ui().Screen().Size().y;
            test::PushClick(static_cast<int>(centre.x), height - static_cast<int>(centre.y));
            afterClick = 0;
        }
        std::fflush(stdout);
        ++step;
    });
    host.Run();
    std::printf("modals-probe: ended %d frames after the click\n", afterClick);
    std::fflush(stdout);
    return afterClick >= 0 ? 0 : 1;
}
