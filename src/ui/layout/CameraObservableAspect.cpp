/*
 * Looks up the world camera when enabled and polls its aspect; without a drawn world the published
 * value stays as it was.
 */
#include "ui/layout/CameraObservableAspect.h"

#include <cmath>

#include "engine/render/WorldCamera.h"
#include "engine/world/DrawnWorld.h"

namespace bw {

void CameraObservableAspect::OnEnable() {
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    camera = drawn ? &drawn->Camera() : nullptr;
}

void CameraObservableAspect::LateUpdate() {
    if (!camera) return;
    const float now = camera->Aspect();
    // Compared with the last published value, not the last frame's, so a slow drift adds up until
    // it counts.
    if (std::abs(now - aspect.Value()) > Threshold) aspect.SetValue(now);
}

}  // namespace bw
