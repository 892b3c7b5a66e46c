/*
 * Follows a battle from its start event to its outcome and then opens the outcome screen. A battle
 * is watched only if it is among the controller's necessity battles; others are ignored. The map
 * entry keeps a share of the battle next to the outcome subscription. Once the outcome arrives,
 * the entry goes and the share is handed to the modal's argument.
 */
#include "ui/clinic/patients/BattlesUI.h"

#include "engine/di/Container.h"
#include "logic/units/BattlesController.h"
#include "logic/units/GroupsBattleController.h"
#include "ui/clinic/patients/BattleOutcomeModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"

namespace bw {

BattlesUI::BattlesUI() = default;
BattlesUI::~BattlesUI() = default;

void BattlesUI::Inject(engine::Container& container) {
    // The scene's scope injects it too, before the screens' scope: it keeps what either gives.
    if (auto* found = container.TryResolve<IModalsController>()) modals = found;
    if (auto* found = container.TryResolve<BattlesController>()) battles = found;
}

void BattlesUI::Start() {
    if (!battles) return;
    started = battles->OnBattleStarted.Subscribe(
        Listener<IBattleController&>(ListenerKey::Of<&BattlesUI::ShowStartBattle>(this), Life(),
                                     [this](IBattleController& battle) { ShowStartBattle(battle); }));
}

void BattlesUI::OnDestroy() {
    started.Reset();
    watched.clear();
}

void BattlesUI::ShowStartBattle(IBattleController& battle) {
    // A repeated start of a watched battle is ignored, so it keeps one subscription and opens one
    // screen.
    if (!battles || watched.contains(&battle)) return;
    std::shared_ptr<GroupsBattleController> held;
    // The event brings only a reference, so the shared pointer is taken from the controller's
    // entry with the same address.
    for (const auto& [necessity, riot] : battles->NecessityBattles()) {
        if (riot.get() == &battle) held = riot;
    }
    if (!held) return;
    // Held until its outcome, which the riots' controller drops the riot for before this hears it.
    Watch& watch = watched[&battle];
    watch.battle = held;
    IBattleController* seen = &battle;
    watch.outcome =
        battle.OnOutcomeChanged().Subscribe(Listener<>(ListenerKey::Of<&BattlesUI::ShowFinishBattle>(this),
                                                       Life(), [this, seen] { ShowFinishBattle(*seen); }));
}

void BattlesUI::ShowFinishBattle(IBattleController& battle) {
    const auto found = watched.find(&battle);
    if (found == watched.end()) return;
    // Moved out first, because the erase destroys the entry and its share of the battle.
    const std::shared_ptr<GroupsBattleController> finished = std::move(found->second.battle);
    watched.erase(found);
    if (modals && finished) modals->Show<BattleOutcomeModal>({ModalArgument::Share(finished)});
}

}  // namespace bw
