// A test-only host of the game in a window, composed as the game itself composes it (without the debug
// panel, whatever the build), that plays the player's mouse once the first clinic is on screen: a drag
// from the middle of the window, then a notch of the wheel there. It prints the camera's view centre and
// size before, after the drag and after the wheel, then ends. Takes the game's options; it needs a display.

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
#include "scene/CameraController.h"

using namespace bw;

namespace {

// Frames to wait once the camera is there, so that the loading has passed, and between the steps.
constexpr int SettleFrames = 240;
constexpr int StepFrames = 30;
constexpr int DragSteps = 10;
constexpr int DragPixels = 12;  // per step, to the right and down

void Push(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

void Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

void Motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.state = SDL_BUTTON_LMASK;
    Push(e);
}

void Wheel(int x, int y) {
    Motion(x, y, 0, 0);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.preciseY = 1.0f;
    Push(e);
}

void Print(const char* moment, const CameraController& camera) {
    const auto at = camera.Position();
    std::printf("camera-probe: %s %.4f %.4f %.4f\n", moment, at.x, at.z, camera.Size());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty() || parsed.options.headless) {
        std::fprintf(stderr, "camera-probe: %s\n",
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
    int x = 0;
    int y = 0;
    bool done = false;
    auto play = host.Loop().Add(engine::Phase::Update, [&] {
        auto* camera = game.World().FindComponent<CameraController>();
        if (!camera || done) return;
        if (settled < SettleFrames) {
            ++settled;
            return;
        }
        if (step == 0) {
            // The middle of the window, where the clinic is and no panel of the screens lies.
            const auto size = window->Renderer().OutputSize();
            x = size.x / 2;
            y = size.y / 2;
            Print("before", *camera);
            Motion(x, y, 0, 0);
            Button(SDL_MOUSEBUTTONDOWN, x, y);
        } else if (step <= DragSteps) {
            x += DragPixels;
            y += DragPixels;
            Motion(x, y, DragPixels, DragPixels);
        } else if (step == DragSteps + 1) {
            Button(SDL_MOUSEBUTTONUP, x, y);
        } else if (step == DragSteps + 1 + StepFrames) {
            Print("dragged", *camera);
            Wheel(x, y);
        } else if (step == DragSteps + 1 + 2 * StepFrames) {
            Print("wheeled", *camera);
            done = true;
            host.Loop().Application().RequestQuit();
        }
        ++step;
    });
    host.Run();
    return done ? 0 : 1;
}
