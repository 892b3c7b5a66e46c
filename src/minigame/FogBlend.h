#pragma once

#include "engine/render/Color.h"

namespace bw::minigame {

// The change of a level's fog towards its colour, one frame at a time: each frame the fog moves towards
// the target by a share that grows by twice the frame's game time, so it is done within half a second of
// game time (never while the game is paused). Once the share reaches 1 the fog takes the target exactly,
// since a stored fog colour that was rounded or clamped might never equal it; the change is done when the
// fog equals the target, and the camera then takes its background colour.
class FogBlend {
public:
    explicit FogBlend(engine::Color target) : target(target) {}

    // The fog after a frame of `deltaGameSeconds`; true in `done` once it equals the target.
    engine::Color Step(const engine::Color& current, float deltaGameSeconds, bool& done);

private:
    engine::Color target;
    float t = 0;
};

}  // namespace bw::minigame
