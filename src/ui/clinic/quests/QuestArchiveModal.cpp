/*
 * Fills the screen from a copied quest and ties two steps to the modal's hiding: reward effects as
 * it begins to hide, and a look at the next quest once it has hidden. That second step either
 * archives the front quest or raises the last-quest event. Inject must run before Start, which
 * reads the quest, the modal and the scope's life set there. Pay stands apart and works without a
 * screen.
 */
#include "ui/clinic/quests/QuestArchiveModal.h"

#include <vector>

#include "core/rewards/IRewardController.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/TradeController.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "logic/quests/QuestController.h"
#include "logic/quests/QuestsController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/clinic/quests/ArchivedQuest.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void QuestArchiveModal::Fields(engine::FieldVisitor& v) {
    v("questDescriptionLabel", questDescriptionLabel);
    v("questRewardLabel", questRewardLabel);
    v("rewardEffects", rewardEffects);
    v("claimButton", claimButton);
    v("rewardSource", rewardSource);
}

void QuestArchiveModal::Inject(engine::Container& container) {
    // The screen shares ownership of its copy with the hide listener, which reads the quest as the
    // screen ends.
    if (const auto* archived = container.TryResolve<ArchivedQuest>())
        quest = std::make_shared<ArchivedQuest>(*archived);
    quests = container.TryResolve<QuestsController>();
    modal = container.TryResolve<IModal>();
    // The screen's own scope ends with the screen; the quests live in the scopes above it.
    scopeLife = container.Parent() ? container.Parent()->Life() : container.Life();
}

void QuestArchiveModal::Pay(const QuestArchiveModal* screen, QuestController& quest) {
    quest.Reward().Deliver(screen ? screen->rewardSource : std::string(DefaultRewardSource),
                           TradeController::MethodObtaining::Free);
}

void QuestArchiveModal::Start() {
    claim = HideOnClick(*this, claimButton);
    // The claim button is hooked before this test, so it still hides a screen without a quest. No
    // listener is added then, and the last-quest event is not raised.
    if (!quest || !quest->info) return;
    if (UiLocalizeText* widget = questDescriptionLabel.Get(); widget && widget->Get()) {
        std::vector<engine::FormatArg> arguments;
        for (const std::string& argument : quest->titleArguments) arguments.emplace_back(argument);
        widget->Get()->SetID(quest->info->LocalizationId());
        widget->Get()->SetArguments(std::move(arguments));
    }
    if (engine::UiText* label = questRewardLabel.Get(); label && label->Get())
        label->Get()->SetText(quest->rewardTitle);
    if (!modal) return;
    // Both run as the screen ends: they hold what they need, not the screen.
    modal->ListenWillHide(Listener<>([effects = rewardEffects, archived = quest] {
        // Only a money reward has something to spawn. The info pointer needs no test here, since
        // Start returns before adding this listener when it is null.
        const auto* money = dynamic_cast<const MoneyRewardInfo*>(archived->info->RewardInfo().get());
        RewardUIEffects* shown = effects.Get();
        if (shown && money && money->Money()) shown->Spawn(*money->Money(), 1, true);
    }));
    modal->ListenHidden(Listener<>([controller = quests, life = scopeLife, last = onLastQuest] {
        // The controller is a raw pointer, so it is used only while the scope above the screen's
        // is alive; otherwise the event is raised at once.
        if (controller && life.IsAlive()) {
            const std::vector<QuestController*> active = controller->ActiveQuests();
            // Only the front quest counts: a completed one behind an unfinished one does not
            // continue the chain.
            if (!active.empty() && active.front()->IsComplete().Value()) {
                controller->ArchiveFirst();
                return;
            }
        }
        last->Raise();
    }));
}

}  // namespace bw
