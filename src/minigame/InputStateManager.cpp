#include "minigame/InputStateManager.h"

#include "engine/di/Container.h"
#include "minigame/InputController.h"
#include "ui/modals/IModal.h"

namespace bw::minigame {

void InputStateManager::Inject(engine::Container& container) {
    input = container.TryResolve<InputController>();
    modal = container.TryResolve<IModal>();
}

void InputStateManager::Start() {
    if (!input || !modal) return;
    input->SetEnableStatus(false);
    // Heard as the screen is destroyed, this component with it: the listener holds only the input, whose
    // life (the scene's) bounds it. A screen is hidden once, so the listener is called at most once.
    InputController* reader = input;
    modal->ListenHidden(Listener<>(ListenerKey::Of<&InputController::SetEnableStatus>(reader), reader->Life(),
                                   [reader] { reader->SetEnableStatus(true); }));
}

}  // namespace bw::minigame
