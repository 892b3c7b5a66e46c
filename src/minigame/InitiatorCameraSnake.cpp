/*
 * Passes a scene event on to the camera resolved at injection; without a camera the call does
 * nothing.
 */
#include "minigame/InitiatorCameraSnake.h"

#include "engine/di/Container.h"
#include "minigame/CameraFollow.h"

namespace bw::minigame {

void InitiatorCameraSnake::Inject(engine::Container& container) {
    camera = container.TryResolve<CameraFollow>();
}

void InitiatorCameraSnake::Call() {
    if (camera) camera->StartSnake();
}

}  // namespace bw::minigame
