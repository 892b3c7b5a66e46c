// A test-only host of the game in a window, composed as the game itself composes it (without the debug
// panel, whatever the build), that plays the player's mouse once the first clinic is on screen: a drag
// from the middle of the window, then a notch of the wheel there. It prints the camera's view centre and
// size before, after the drag and after the wheel, then ends. Takes the game's options; it needs a display.

#include <SDL.h>

#include <cstdio>

#include "WindowProbe.h"
#include "scene/CameraController.h"

using namespace bw;

namespace {

// Frames to wait once the camera is there, so that the loading has passed, and between the steps.
constexpr int SettleFrames = 240;
constexpr int StepFrames = 30;
constexpr int DragSteps = 10;
constexpr int DragPixels = 12;  // per step, to the right and down

void Wheel(int x, int y) {
    test::PushMotion(x, y, 0, 0, true);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.preciseY = 1.0f;
    SDL_PushEvent(&e);
}

void Print(const char* moment, const CameraController& camera) {
    const auto at = camera.Position();
    std::printf("camera-probe: %s %.4f %.4f %.4f\n", moment, at.x, at.z, camera.Size());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    test::WindowProbe probe(argc, argv, "camera-probe");
    if (probe.Failure()) return probe.Failure();
    app::GameHost& host = probe.Host();
    app::GameWorld& game = probe.Game();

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
            const auto size = probe.Window().Renderer().OutputSize();
            x = size.x / 2;
            y = size.y / 2;
            Print("before", *camera);
            test::PushMotion(x, y, 0, 0, true);
            test::PushButton(SDL_MOUSEBUTTONDOWN, x, y);
        } else if (step <= DragSteps) {
            x += DragPixels;
            y += DragPixels;
            test::PushMotion(x, y, DragPixels, DragPixels, true);
        } else if (step == DragSteps + 1) {
            test::PushButton(SDL_MOUSEBUTTONUP, x, y);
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
