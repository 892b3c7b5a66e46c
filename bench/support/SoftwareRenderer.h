#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/render/SdlRenderer.h"

namespace bw::bench {

// The phone-sized screen the frame benchmarks draw on.
constexpr glm::ivec2 ScreenSize{450, 800};

// SDL's software renderer in a window of the dummy video driver, so that no display is needed. None when SDL
// cannot make one: the benchmark is then skipped with that error.
inline std::unique_ptr<engine::SdlRenderer> MakeSoftwareRenderer(benchmark::State& state) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SdlRendererOptions options;
    options.windowSize = ScreenSize;
    options.software = true;
    options.highDpi = false;
    auto renderer = engine::SdlRenderer::CreateWindowed(options);
    if (!renderer) state.SkipWithError("no SDL renderer");
    return renderer;
}

}  // namespace bw::bench
