#include "engine/input/SdlInputSource.h"

#include <algorithm>

#include <SDL.h>

namespace bw::engine {
namespace {

Key ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return Key::Other;
    }
}

}  // namespace

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    SDL_Event e;
    using Kind = InputEvent::Kind;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                lastMouse = glm::vec2(e.button.x, e.button.y) * pixelsPerPoint;
                events.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, lastMouse,
                                  0, Key::Other, std::max<int>(e.button.clicks, 1)});
                break;
            case SDL_MOUSEMOTION:
                lastMouse = glm::vec2(e.motion.x, e.motion.y) * pixelsPerPoint;
                events.push_back({Kind::MouseMove, lastMouse});
                break;
            case SDL_MOUSEWHEEL:
                events.push_back({Kind::Wheel, lastMouse, e.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                events.push_back({Kind::KeyDown, lastMouse, 0, ToKey(e.key.keysym.sym)});
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({Kind::FocusGained});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({Kind::FocusLost});
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.push_back({Kind::Resized});
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) events.push_back({Kind::Paused});
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) events.push_back({Kind::Resumed});
                break;
            case SDL_APP_LOWMEMORY:
                events.push_back({Kind::LowMemory});
                break;
            case SDL_QUIT:
                events.push_back({Kind::Quit});
                break;
            default:
                break;
        }
    }
}

}  // namespace bw::engine
