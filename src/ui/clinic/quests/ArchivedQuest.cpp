/*
 * Takes the snapshot: the quest info is shared with the controller, while the title arguments,
 * reward title and count are stored by value.
 */
#include "ui/clinic/quests/ArchivedQuest.h"

#include "logic/quests/QuestController.h"

namespace bw {

ArchivedQuest ArchivedQuest::Of(const QuestController& quest, int32_t archivedCount) {
    ArchivedQuest copy;
    copy.info = quest.SharedInfo();
    copy.titleArguments = quest.Entity().LocalizationArguments();
    copy.rewardTitle = quest.Reward().Info().GetTitle();
    copy.archivedCount = archivedCount;
    return copy;
}

}  // namespace bw
