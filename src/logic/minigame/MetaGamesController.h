#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/minigame/MetaGamesSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "foundation/Event.h"

namespace bw {

// Carries a mini-game run from the clinic into the mini-game scene and back: the level screens write the
// run before the switch, the mini-game scene reads it after. It lives in the controller scope, so it
// outlives both scenes; the run itself is not saved, only the completed levels (MetaGamesSlot) are.
// Main thread only.
class MetaGamesController {
public:
    static constexpr int Row = 21;
    static constexpr const char* hypnotherapyGameName = "hypnotherapy_meta";

    explicit MetaGamesController(MetaGamesSlot& slot);
    explicit MetaGamesController(engine::Container& container)
        : MetaGamesController(container.Resolve<MetaGamesSlot>()) {}

    const std::string& MetaGameId() const { return metaGameId; }
    const std::string& PreviousLocationId() const { return previousLocationId; }
    const std::string& SelectLevelName() const { return selectLevelName; }
    // The player's upgrade values, param id name to value; the very dictionary the level screen gave.
    const std::map<std::string, float>& Parameters() const { return *parameters; }
    float Profit() const { return profit; }

    // The number of the next hypnotherapy level to play: the completed ones plus 1.
    int HypnotherapyUnlockLevel() const { return slot.CompleteLevelCount(hypnotherapyGameName) + 1; }
    int GetUnlockLevel(const std::string& gameName) const { return slot.CompleteLevelCount(gameName); }

    // Starts a run: keeps the four values and raises OnLevelStart.
    void SetMetaGameData(std::string gameId, std::string previousLocation, std::string levelName,
                         std::shared_ptr<std::map<std::string, float>> upgradeValues);
    // The clinic's income figure from which the run's rewards are computed.
    void SetPreviousLevelProfit(float value) { profit = value; }
    // Records the running level as completed and raises OnLevelComplete, on every completion.
    void CompleteLevel();

    MetaGamesSlot& Slot() { return slot; }

    Event<> OnLevelStart;
    Event<> OnLevelComplete;
    // Raised whenever the slot records a newly completed level.
    Event<> OnLevelOwned;

private:
    MetaGamesSlot& slot;
    std::string metaGameId;
    std::string previousLocationId;
    std::string selectLevelName;
    std::shared_ptr<std::map<std::string, float>> parameters =
        std::make_shared<std::map<std::string, float>>();
    float profit = 0;
    engine::Subscription unlocked;
};

}  // namespace bw
