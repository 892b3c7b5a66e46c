#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw::minigame {

class CameraFollow;

// Shakes the mini-game's camera when a scene event calls it by name ("Call").
class InitiatorCameraSnake final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;
    void Call();

private:
    CameraFollow* camera = nullptr;
};

}  // namespace bw::minigame
