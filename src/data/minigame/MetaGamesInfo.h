#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/MoneyRewardInfo.h"
#include "data/locations/LocationId.h"
#include "data/minigame/MiniGameIds.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::minigame {

// One level of a mini-game: its number as shown, its card's picture, the level to complete first (none:
// always open) and the rewards its screens show. The soft reward is worked out from the clinic's income
// each time the level list opens; the replacement lives in memory only.
class MetaGameLevelInfo final {
public:
    const LevelId* levelId = nullptr;
    int32_t order = 0;
    std::string preview;
    const LevelId* previousLevelId = nullptr;
    float softRewardCoefficient = 1;

    const MoneyRewardInfo* SoftReward() const { return softReward.get(); }
    const MoneyRewardInfo* HardReward() const { return hardReward.get(); }
    void SetSoftReward(std::shared_ptr<MoneyRewardInfo> reward) { softReward = std::move(reward); }

    void Fields(engine::FieldVisitor& v) {
        v("levelId", levelId);
        v("order", order);
        v("preview", preview);
        v("previousLevelId", previousLevelId);
        v("softReward", softReward);
        v("softRewardCoefficient", softRewardCoefficient);
        v("hardReward", hardReward);
    }

private:
    std::shared_ptr<MoneyRewardInfo> softReward;
    std::shared_ptr<MoneyRewardInfo> hardReward;
};

// One mini-game: its id, the location whose scene it plays in, its picture and its levels in order.
class MetaGameInfo final {
public:
    const MetaGameId* metaGameId = nullptr;
    const LocationId* locationId = nullptr;
    std::string preview;

    const std::vector<MetaGameLevelInfo>& Levels() const { return levels; }
    std::vector<MetaGameLevelInfo>& Levels() { return levels; }

    void Fields(engine::FieldVisitor& v) {
        v("metaGameId", metaGameId);
        v("locationId", locationId);
        v("preview", preview);
        v("levels", levels);
    }

private:
    std::vector<MetaGameLevelInfo> levels;
};

// Every mini-game of the game.
class MetaGamesInfo final : public engine::Asset {
public:
    const std::vector<MetaGameInfo>& Infos() const { return infos; }

    // The first game of that id; none when there is none.
    MetaGameInfo* TryGetGameInfo(const MetaGameId* gameId);
    // The level of that game; none when the game or the level is missing.
    MetaGameLevelInfo* TryGetLevel(const MetaGameId* gameId, const LevelId* levelId);

    void Fields(engine::FieldVisitor& v) override { v("infos", infos); }

private:
    std::vector<MetaGameInfo> infos;
};

}  // namespace bw::minigame
