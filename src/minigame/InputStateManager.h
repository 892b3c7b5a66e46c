#pragma once

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {
class IModal;
}

namespace bw::minigame {

class InputController;

// On a screen of the mini-game: while the screen is open the drag is not read, and once it has been
// hidden reading goes on.
class InputStateManager final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    InputController* input = nullptr;
    IModal* modal = nullptr;
};

}  // namespace bw::minigame
