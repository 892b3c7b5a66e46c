// A test-only host of the game in a window, composed as the game itself composes it, that plays the
// player's keys once the first clinic's HUD is on screen: the back key (Escape), then a click on the quit
// screen's button. It prints what the stack holds at each step and how many frames the game ran after the
// click before it ended. Takes the game's options; it needs a display.

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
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

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void Escape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(e);
}

void Click(int x, int y) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = x;
    move.motion.y = y;
    Push(move);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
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
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty() || parsed.options.headless) {
        std::fprintf(stderr, "modals-probe: %s\n",
                     parsed.error.empty() ? "needs a window" : parsed.error.c_str());
        return 2;
    }
    engine::Log::AddSink(std::make_shared<engine::ConsoleSink>());
    app::GameHost host(parsed.options);
    auto window = app::GameWindow::Create(parsed.options, host.Loop());
    if (!window) return 1;
    app::GameWorld game(host, *window);
    if (!game.Load()) return 1;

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
            const float scale = window->Ui().ScaleOf(element->Node());
            const glm::vec2 centre = element->Node().WorldRect().Center() * scale;
            const int height = window->Ui().Screen().Size().y;
            Click(static_cast<int>(centre.x), height - static_cast<int>(centre.y));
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
