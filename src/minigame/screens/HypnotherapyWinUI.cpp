/*
 * Connects the level's portal to the win: Init finds the portal and subscribes to its exit event,
 * and Win shows the modal and completes the level. The won flag is never cleared, so it holds for
 * the component's lifetime.
 */
#include "minigame/screens/HypnotherapyWinUI.h"

#include "engine/di/Container.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/objects/InteractablesView.h"
#include "minigame/objects/PortalView.h"
#include "minigame/screens/HypnotherapyWinModal.h"
#include "ui/modals/IModalsController.h"

namespace bw::minigame {

void HypnotherapyWinUI::Inject(engine::Container& container) {
    interactablesView = container.TryResolve<InteractablesView>();
    modals = container.TryResolve<IModalsController>();
    metaGames = container.TryResolve<MetaGamesController>();
}

void HypnotherapyWinUI::Start() {
    if (!interactablesView) return;
    // The portal may not be there yet, so Init is tried at once and again whenever the
    // interactables report they are ready.
    inited = interactablesView->OnInited.Subscribe([this] { Init(); });
    Init();
}

void HypnotherapyWinUI::OnDestroy() {
    inited.Reset();
    exit.Reset();
}

void HypnotherapyWinUI::Init() {
    PortalView* portal = interactablesView ? interactablesView->Portal() : nullptr;
    if (!portal) return;
    exit = portal->OnExitLevel.Subscribe([this] { Win(); });
}

// The portal tells every entry; only the first wins, so that the totals are paid once.
void HypnotherapyWinUI::Win() {
    if (won) return;
    // Set before the calls below, so an entry raised during them is already ignored.
    won = true;
    if (modals) modals->Show<HypnotherapyWinModal>();
    if (metaGames) metaGames->CompleteLevel();
}

}  // namespace bw::minigame
