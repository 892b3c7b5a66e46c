/*
 * Runs a location's quests as a chain driven by completion. Activate builds a quest in its own
 * child scope, announces it and watches its completion; SetQuestComplete moves the index on and
 * asks for the next one, which leads back to Activate. Archiving is separate: it raises the saved
 * count and removes the oldest quest without moving the index. The index thus starts at the
 * archived count and runs ahead of it as quests complete.
 */
#include "logic/quests/QuestsController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/rewards/IRewardController.h"
#include "core/rewards/RewardInfoKinds.h"
#include "data/quests/QuestGoalInfos.h"
#include "engine/di/IInjectable.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/infos/RecordKinds.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/quests/IEntity.h"

namespace bw {

QuestsController::QuestsController(const QuestsInfo& info, const LocationId* location, LocationSlot& slot,
                                   engine::Container& container)
    : slot(slot), container(container) {
    info.TryGet(location, quests);
    activeQuestIndex = slot.ArchivedQuestCount.Value();
    // Quests activated here raise their event before anyone can have subscribed, so users of a new
    // controller have to read ActiveQuests for them.
    ActivatePredefinedQuestIfNeed();
}

void QuestsController::Register() {
    RecordKinds<IQuestGoalInfo>::Register<ParamGoalInfo>();
    RecordKinds<IQuestGoalInfo>::Register<ResearchTalentGoalInfo>();
}

std::vector<QuestController*> QuestsController::ActiveQuests() const {
    std::vector<QuestController*> active;
    for (const auto& quest : activeQuests) active.push_back(quest.get());
    return active;
}

void QuestsController::ActivatePredefinedQuestIfNeed() {
    // With no active quest this is true, which is how the first quest of a run gets started. The
    // index check ends the chain after the last quest.
    const bool allComplete = std::all_of(activeQuests.begin(), activeQuests.end(),
                                         [](const auto& quest) { return quest->IsComplete().Value(); });
    if (allComplete && activeQuestIndex >= 0 && activeQuestIndex < static_cast<int32_t>(quests.size()))
        Activate(quests[static_cast<size_t>(activeQuestIndex)]);
}

void QuestsController::Activate(const std::shared_ptr<QuestInfo>& quest) {
    QuestController* made = nullptr;
    try {
        activeQuests.push_back(Make(quest));
        made = activeQuests.back().get();
        onQuestActivated.Raise(*made);
    } catch (...) {
        engine::Log::Error(engine::CompositeFormat::FormatInvariant(
            "Cannot create Quest for {0} #{1}", quest->LocalizationId(), activeQuestIndex));
        engine::Log::Exception(std::current_exception());
        // The index is not advanced, so nothing after the failed quest is activated.
        return;
    }
    completion[made] = made->IsComplete().OnChanged().Subscribe(
        [this](const bool& complete) { SetQuestComplete(complete); });
    // A quest may already be complete when it is made, and then no change follows to report it.
    // This call moves on recursively: with 2 archived, quests 2 and 3 complete and 4 not, the
    // index goes from 2 to 4 within one activation.
    SetQuestComplete(made->IsComplete().Value());
}

std::unique_ptr<QuestController> QuestsController::Make(const std::shared_ptr<QuestInfo>& quest) {
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(quest->EntityInfo().get()))
        container.Inject(*injectable);
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(quest->GoalInfo().get()))
        container.Inject(*injectable);
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(quest->RewardInfo().get()))
        container.Inject(*injectable);
    std::unique_ptr<engine::Container> scope = container.CreateChild(
        "Quest #" + std::to_string(activeQuestIndex), [&quest](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(quest);
            // Registered by record kind, because the entities resolve their concrete record and
            // goal types from this scope.
            RecordKinds<IEntityInfo>::RegisterInstance(builder, quest->EntityInfo());
            RecordKinds<IQuestGoalInfo>::RegisterInstance(builder, quest->GoalInfo());
            RewardInfoKinds::RegisterInstance(builder, quest->RewardInfo());
        });
    IEntity* entity = CoupleFactory<IEntityInfo, IEntity>::GetResolver(*scope);
    if (!entity) throw std::runtime_error("the quest's entity cannot be made");
    IRewardController* reward = CoupleFactory<IRewardInfo, IRewardController>::GetResolver(*scope);
    if (!reward) throw std::runtime_error("the quest's reward cannot be made");
    // Moving the scope hands over its ownership only, so the entity and reward references stay
    // valid. If a step above throws, the scope is released with the local pointer.
    return std::make_unique<QuestController>(quest, activeQuestIndex, slot, std::move(scope), *entity,
                                             *reward);
}

void QuestsController::SetQuestComplete(bool complete) {
    if (!complete) return;
    ++activeQuestIndex;
    ActivatePredefinedQuestIfNeed();
}

void QuestsController::ArchiveFirst() {
    if (activeQuests.empty()) return;
    slot.ArchivedQuestCount.SetValue(slot.ArchivedQuestCount.Value() + 1);
    std::unique_ptr<QuestController> archived = std::move(activeQuests.front());
    activeQuests.erase(activeQuests.begin());
    completion.erase(archived.get());
    // Listeners get the quest while its entity is still alive, but already find it counted as
    // archived and gone from the active list. Disposing it earlier would hand them an ended
    // entity.
    onQuestArchived.Raise(*archived);
    archived->Dispose();
}

bool QuestsController::IsArchived(const QuestInfo& quest) const {
    // Clamped so that a saved count outside the table cannot run past the list: a count of 5 over
    // 3 quests checks all 3, and a negative one checks none. Records match by address, so an equal
    // copy is not found.
    const size_t archived =
        std::min(quests.size(), static_cast<size_t>(std::max(slot.ArchivedQuestCount.Value(), 0)));
    return std::any_of(quests.begin(), quests.begin() + static_cast<std::ptrdiff_t>(archived),
                       [&quest](const auto& listed) { return listed.get() == &quest; });
}

}  // namespace bw
