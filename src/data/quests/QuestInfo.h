#pragma once

#include <memory>
#include <string>

#include "core/rewards/IRewardInfo.h"
#include "data/locations/LocationId.h"
#include "data/quests/IEntityInfo.h"
#include "data/quests/IQuestFirebaseDependsInfo.h"
#include "data/quests/IQuestGoalInfo.h"

namespace bw {

// One quest of a location's chain: what it measures, its target, its reward and the remote condition
// under which it stays in the chain (none for most).
class QuestInfo {
public:
    QuestInfo(const bw::LocationId* location, std::shared_ptr<IEntityInfo> entity,
              std::shared_ptr<IQuestGoalInfo> goal, std::shared_ptr<IRewardInfo> reward,
              std::shared_ptr<IQuestFirebaseDependsInfo> depends)
        : location(location),
          entity(std::move(entity)),
          goal(std::move(goal)),
          reward(std::move(reward)),
          firebaseDependsInfo(std::move(depends)) {}

    const bw::LocationId* LocationId() const { return location; }
    const std::shared_ptr<IEntityInfo>& EntityInfo() const { return entity; }
    const std::shared_ptr<IQuestGoalInfo>& GoalInfo() const { return goal; }
    const std::shared_ptr<IRewardInfo>& RewardInfo() const { return reward; }
    const std::shared_ptr<IQuestFirebaseDependsInfo>& FirebaseDependsInfo() const {
        return firebaseDependsInfo;
    }

    // The first of "quest_{entity suffix}_{goal suffix}", over every entity suffix and within it every
    // goal suffix, that the localization translates; the last one tried when none is. Kept once found.
    const std::string& LocalizationId() const;

private:
    const bw::LocationId* location;
    std::shared_ptr<IEntityInfo> entity;
    std::shared_ptr<IQuestGoalInfo> goal;
    std::shared_ptr<IRewardInfo> reward;
    std::shared_ptr<IQuestFirebaseDependsInfo> firebaseDependsInfo;
    mutable std::string localizationId;
};

}  // namespace bw
