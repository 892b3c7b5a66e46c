#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/ITickable.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class Container;
class Input;
}  // namespace engine

// The back key of the whole run (Escape, which stands for the device's back button): OnBack is raised once
// per press, in the frame loop's step of the scope that holds it.
class InputController final : public engine::ITickable {
public:
    // The window's input, a service of the world.
    explicit InputController(engine::Input& input);

    Event<>& OnBack() { return onBack; }

    void Tick() override;

private:
    engine::Subscription backKey;
    bool pressed = false;
    Event<> onBack;
};

}  // namespace bw
