/*
 * Follows the current player unit and turns its health changes into showing the game-over modal.
 * Units reach Take from two sides, the creation event and the player already present, and isDead
 * carries the state between health changes.
 */
#include "minigame/screens/HypnotherapyGameOverUI.h"

#include "engine/di/Container.h"
#include "minigame/screens/HypnotherapyGameOverModal.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/UnitsView.h"
#include "ui/modals/IModalsController.h"

namespace bw::minigame {

void HypnotherapyGameOverUI::Inject(engine::Container& container) {
    playerView = container.TryResolve<UnitsView>();
    modals = container.TryResolve<IModalsController>();
}

void HypnotherapyGameOverUI::Start() {
    if (!playerView) return;
    // Subscribing before taking the present player covers both one created earlier and one created
    // later.
    created = playerView->OnUnitCreate.Subscribe([this](UnitView& unit) { Take(&unit); });
    Take(playerView->Player());
}

void HypnotherapyGameOverUI::OnDestroy() {
    created.Reset();
    health.Reset();
}

void HypnotherapyGameOverUI::Take(UnitView* unit) {
    auto* taken = dynamic_cast<PlayerView*>(unit);
    // Other kinds of unit fail the cast, and a player already followed is not subscribed to again.
    if (!taken || taken == player.Get()) return;
    player = engine::Handle<PlayerView>(taken);
    health = taken->Health().OnChanged().Subscribe([this](const double& value) { OnHealth(value); });
}

void HypnotherapyGameOverUI::OnHealth(double value) {
    // Health going 5, 0, -3 shows the modal once; it has to rise above 0 before the next show.
    if (value <= 0 && !isDead) {
        isDead = true;
        if (modals) modals->Show<HypnotherapyGameOverModal>();
    } else if (value > 0 && isDead) {
        isDead = false;
    }
}

}  // namespace bw::minigame
