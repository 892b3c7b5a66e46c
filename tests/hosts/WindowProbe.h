#pragma once

// What the window probes share: the game composed in a window as the game itself composes it, and the
// player's mouse pushed as SDL events, so that a probe only says what it plays and what it prints.

#include <SDL.h>

#include <memory>
#include <optional>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"

namespace bw::test {

class WindowProbe {
public:
    // Takes the game's options; `name` begins the probe's lines on the console.
    WindowProbe(int argc, char** argv, const char* name);

    // 0 once the game is loaded in its window; else the code the probe ends with: 2 for options it cannot
    // use (a headless run among them), 1 for a window that does not open or a game that does not load.
    int Failure() const { return failure; }

    app::GameHost& Host() { return *host; }
    app::GameWindow& Window() { return *window; }
    app::GameWorld& Game() { return *game; }

private:
    int failure = 0;
    std::optional<app::GameHost> host;
    std::unique_ptr<app::GameWindow> window;
    std::optional<app::GameWorld> game;
};

// The pointer moved to (x, y) in window pixels, y down, by (dx, dy); `held` with the left button down.
void PushMotion(int x, int y, int dx = 0, int dy = 0, bool held = false);
// The left button pressed (SDL_MOUSEBUTTONDOWN) or released (SDL_MOUSEBUTTONUP) at (x, y).
void PushButton(Uint32 type, int x, int y);
// A tap at (x, y): the pointer moves there, the left button goes down and up.
void PushClick(int x, int y);

}  // namespace bw::test
