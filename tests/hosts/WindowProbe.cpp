/*
 * Composes the game in a window for a probe and pushes the player's mouse as SDL events. The
 * constructor goes from options to host, window and game, each built on the one before, and stops
 * at the first failure. The members after that point stay empty, so Host, Window and Game may be
 * used only when Failure returns 0. The push functions queue their events and return.
 */
#include "WindowProbe.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"

namespace bw::test {

WindowProbe::WindowProbe(int argc, char** argv, const char* name) {
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty() || parsed.options.headless) {
        std::fprintf(stderr, "%s: %s\n", name,
                     parsed.error.empty() ? "needs a window" : parsed.error.c_str());
        failure = 2;
        return;
    }
    engine::Log::AddSink(std::make_shared<engine::ConsoleSink>());
    // The probes try the clinic's screens as the player finds them after the lessons.
    app::Options options = parsed.options;
    options.lessons = false;
    host.emplace(options);
    window = app::GameWindow::Create(options, host->Loop());
    if (!window) {
        failure = 1;
        return;
    }
    game.emplace(*host, *window);
    if (!game->Load()) failure = 1;
}

void PushMotion(int x, int y, int dx, int dy, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    // A mask of held buttons, not a button number, so a drag needs the left bit on its motions.
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&e);
}

void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushClick(int x, int y) {
    PushMotion(x, y);
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
    PushButton(SDL_MOUSEBUTTONUP, x, y);
}

}  // namespace bw::test
