/*
 * Turns an entity's value into progress and a completion that is not taken back. The constructor
 * fixes the base, subscribes to the entity and evaluates the current value; later changes pass
 * through SetValue until the goal is reached. Dispose and the destructor share Release, whose work
 * is done once.
 */
#include "logic/quests/QuestController.h"

#include <algorithm>

#include "data/quests/QuestGoalInfos.h"

namespace bw {

QuestController::QuestController(std::shared_ptr<QuestInfo> info, int32_t questIndex, LocationSlot& slot,
                                 std::unique_ptr<engine::Container> scope, IEntity& entity,
                                 IRewardController& reward)
    : info(std::move(info)),
      questIndex(questIndex),
      slot(slot),
      scope(std::move(scope)),
      entity(entity),
      reward(reward),
      progress([](const float& value) { return std::clamp(value, 0.0f, 1.0f); }) {
    // Example: activated at 120 with a goal of 50, the quest stands at 30 / 50 = 0.6 when the
    // entity reads 150; the saved 120 gives the same after a restart.
    if (this->info->EntityInfo()->IsRelative() &&
        dynamic_cast<const ParamGoalInfo*>(this->info->GoalInfo().get())) {
        if (auto saved = slot.QuestsParamBases.Get(questIndex)) {
            baseValue.SetValue(saved->Value());
        } else {
            baseValue.SetValue(entity.Value());
            slot.QuestsParamBases.Add(questIndex, std::make_shared<ReactiveValue<double>>(entity.Value()));
        }
    }
    // Subscribed before the first evaluation: a goal already reached drops the subscription inside
    // SetValue, which the reverse order would leave alive.
    entityChanged = entity.OnChanged().Subscribe([this](const double& current) { SetValue(current); });
    SetValue(entity.Value());
}

void QuestController::SetValue(double current) {
    const double goal = info->GoalInfo()->Value();
    const double counted = current - baseValue.Value();
    const bool reached = counted >= goal;
    // A goal of 0 or less is reached at once; no division by it.
    progress.SetValue(goal > 0 ? static_cast<float>(counted / goal) : (reached ? 1.0f : 0.0f));
    if (!reached) return;
    // From here a fall of the entity's value changes neither progress nor completion.
    entityChanged = {};
    isComplete.SetValue(true);
}

QuestController::~QuestController() {
    Release();
}

void QuestController::Dispose() {
    if (disposed) return;
    slot.QuestsParamBases.Remove(questIndex);
    Release();
}

void QuestController::Release() {
    if (disposed) return;
    disposed = true;
    entityChanged = {};
    // The scope disposes the entity it made; the location's end may have disposed the scope first.
    if (!scope->IsDisposed()) scope->Dispose();
}

}  // namespace bw
