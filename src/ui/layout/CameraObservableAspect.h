#pragma once

#include "engine/objects/Component.h"
#include "foundation/ReactiveValue.h"

namespace bw {

namespace engine {
class WorldCamera;
}

// Publishes the world camera's width-to-height ratio as a reactive value, checked late in every frame;
// a change under 1/4096 does not count.
class CameraObservableAspect final : public engine::Component {
public:
    static constexpr float Threshold = 1.0f / 4096;

    ReactiveValue<float>& Aspect() { return aspect; }
    engine::WorldCamera* Camera() const { return camera; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    ReactiveValue<float> aspect;
    engine::WorldCamera* camera = nullptr;
};

}  // namespace bw
