/*
 * Empties SDL's queue on each poll and appends the events the engine knows, in the order they
 * came, dropping the rest. The last mouse position, already in output pixels, is kept between
 * polls and stamped on wheel, key and text events.
 */
#include "engine/input/SdlInputSource.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace bw::engine {
namespace {

Key ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        default:
            return Key::Other;
    }
}

}  // namespace

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    SDL_Event e;
    using Kind = InputEvent::Kind;
    // SDL_PollEvent also pumps the window system, so poll from the thread that initialised SDL's
    // video.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Other buttons are dropped here, before they can move lastMouse.
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // With a scale of (2, 2), window point (100, 50) becomes pixel (200, 100).
                lastMouse = glm::vec2(e.button.x, e.button.y) * pixelsPerPoint;
                events.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, lastMouse,
                                  0, Key::Other, std::max<int>(e.button.clicks, 1)});
                break;
            case SDL_MOUSEMOTION:
                lastMouse = glm::vec2(e.motion.x, e.motion.y) * pixelsPerPoint;
                events.push_back({Kind::MouseMove, lastMouse});
                break;
            case SDL_MOUSEWHEEL:
                // The position is that of the last motion or left-button event, (0, 0) before the
                // first one. preciseY can be a fraction of a notch.
                events.push_back({Kind::Wheel, lastMouse, e.wheel.preciseY});
                break;
            case SDL_KEYDOWN: {
                // A held backspace keeps erasing, as a text field's does; other keys count once.
                const Key key = ToKey(e.key.keysym.sym);
                if (e.key.repeat && key != Key::Backspace) break;
                events.push_back({Kind::KeyDown, lastMouse, 0, key});
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent typed{Kind::TextInput, lastMouse};
                // Copies the characters out, because the next poll overwrites e.
                typed.text = e.text.text;
                events.push_back(std::move(typed));
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({Kind::FocusGained});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({Kind::FocusLost});
                // SIZE_CHANGED is sent for size changes made by the program as well as by the
                // user.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.push_back({Kind::Resized});
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) events.push_back({Kind::Paused});
                // SDL also sends RESTORED when a maximised window returns to its normal size, so
                // Resumed can come without a Paused before it.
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
