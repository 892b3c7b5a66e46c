/*
 * Draws ImGui windows over the game's SDL window and lets them take its input. The constructor
 * sets up the context, then the backends, then an SDL event filter; the destructor undoes this in
 * reverse. The filter feeds ImGui as events arrive, and Render runs one ImGui frame, in which the
 * drawers build their windows.
 */
#include "engine/render/debug/DebugOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "engine/render/SdlRenderer.h"

namespace bw::engine {

std::unique_ptr<DebugOverlay> DebugOverlay::Create(SdlRenderer& renderer) {
    SDL_Window* window = renderer.Window();
    SDL_Renderer* native = window ? SDL_GetRenderer(window) : nullptr;
    if (!native) return nullptr;
    return std::unique_ptr<DebugOverlay>(new DebugOverlay(window, native));
}

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_Renderer* renderer) : renderer(renderer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // The panel keeps no window layout between runs: no imgui.ini in the working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
    SDL_GetEventFilter(&previousFilter, &previousFilterData);
    SDL_SetEventFilter(&DebugOverlay::FilterEvent, this);
}

DebugOverlay::~DebugOverlay() {
    // The filter goes first: it holds a raw pointer to this object and calls into ImGui.
    SDL_SetEventFilter(previousFilter, previousFilterData);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

int DebugOverlay::FilterEvent(void* overlay, SDL_Event* event) {
    auto* self = static_cast<DebugOverlay*>(overlay);
    // An event that the earlier filter rejects reaches neither ImGui nor the game.
    if (self->previousFilter && !self->previousFilter(self->previousFilterData, event)) return 0;
    ImGui_ImplSDL2_ProcessEvent(event);
    return self->TakesEvent(*event) ? 0 : 1;
}

bool DebugOverlay::TakesEvent(const SDL_Event& event) const {
    // ImGui sets these flags in NewFrame, so they tell what the last frame wanted, not the effect
    // of this event.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DebugOverlay::Render() {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    drawers.Raise();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace bw::engine
