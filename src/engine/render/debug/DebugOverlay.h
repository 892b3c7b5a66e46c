#pragma once

#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Subscription.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace bw::engine {

class SdlRenderer;

// Dear ImGui over the game's window, for the development tools: it owns ImGui's context and its SDL
// backends, sees the window's events before the game does (the pointer and keys that an ImGui window
// takes do not reach the game), and draws the windows of its drawers over each frame, before the frame is
// captured or presented. One per window; development builds only.
class DebugOverlay {
public:
    // Nothing for a renderer without a window (the headless one).
    static std::unique_ptr<DebugOverlay> Create(SdlRenderer& renderer);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // `draw` makes its ImGui windows in every frame until the subscription ends.
    [[nodiscard]] Subscription AddDrawer(std::function<void()> draw) {
        return drawers.Connect(std::move(draw));
    }

    // Makes ImGui's frame from the drawers and draws it into the renderer's frame.
    void Render();

private:
    DebugOverlay(SDL_Window* window, SDL_Renderer* renderer);
    static int FilterEvent(void* overlay, SDL_Event* event);
    bool TakesEvent(const SDL_Event& event) const;

    SDL_Renderer* renderer;
    Signal<> drawers;
    // The event filter that was set before this overlay's, restored at its end.
    int (*previousFilter)(void*, SDL_Event*) = nullptr;
    void* previousFilterData = nullptr;
};

}  // namespace bw::engine
