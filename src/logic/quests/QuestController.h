#pragma once

#include <cstdint>
#include <memory>

#include "core/rewards/IRewardController.h"
#include "data/locations/LocationSlot.h"
#include "data/quests/QuestInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "foundation/ReactiveValue.h"
#include "logic/quests/IEntity.h"

namespace bw {

// One live quest of a location's chain: its entity's value counted from a base (the value at the
// activation of a relative param quest, saved under the quest's position until it is archived), its
// progress towards the goal and whether it is complete, which it stays once reached. It owns the child
// scope that made its entity and reward.
class QuestController final : public engine::IDisposable {
public:
    QuestController(std::shared_ptr<QuestInfo> info, int32_t questIndex, LocationSlot& slot,
                    std::unique_ptr<engine::Container> scope, IEntity& entity, IRewardController& reward);
    // Ends the entity but keeps the saved base: a quest that ends with its location's scope counts on
    // from it at the next start.
    ~QuestController() override;
    QuestController(const QuestController&) = delete;
    QuestController& operator=(const QuestController&) = delete;

    const QuestInfo& Info() const { return *info; }
    const std::shared_ptr<QuestInfo>& SharedInfo() const { return info; }
    IEntity& Entity() const { return entity; }
    IRewardController& Reward() const { return reward; }
    int32_t QuestIndex() const { return questIndex; }

    // The entity's value less the base.
    double Value() const { return entity.Value() - baseValue.Value(); }
    IReadOnlyReactive<float>& Progress() { return progress; }
    IReadOnlyReactive<bool>& IsComplete() { return isComplete; }

    // The quest is archived: forgets the saved base and ends the entity; once.
    void Dispose() override;

private:
    void SetValue(double current);
    void Release();

    std::shared_ptr<QuestInfo> info;
    int32_t questIndex;
    LocationSlot& slot;
    std::unique_ptr<engine::Container> scope;
    IEntity& entity;
    IRewardController& reward;
    ReactiveValue<double> baseValue{0.0};
    ReactiveValue<float> progress;
    ReactiveValue<bool> isComplete{false};
    engine::Subscription entityChanged;
    bool disposed = false;
};

}  // namespace bw
