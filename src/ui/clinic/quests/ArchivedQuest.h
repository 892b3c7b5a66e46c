#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/quests/QuestInfo.h"

namespace bw {

class QuestController;

// What the archive screen shows of an archived quest, copied as the quest leaves its chain: the quest's
// controller and its reward's scope end right after the archiving, while the screen stays up.
struct ArchivedQuest {
    std::shared_ptr<const QuestInfo> info;
    std::vector<std::string> titleArguments;
    std::string rewardTitle;
    // The location's archived-quest count with this quest.
    int32_t archivedCount = 0;

    static ArchivedQuest Of(const QuestController& quest, int32_t archivedCount);
};

}  // namespace bw
