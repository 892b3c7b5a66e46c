#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/quests/QuestsInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "foundation/Event.h"
#include "logic/quests/QuestController.h"

namespace bw {

// The quest chain of one location: the location's quests are activated one after another in table
// order, the next as soon as every active one is complete, and leave the chain when the player archives
// them (oldest first). Only the count of archived quests and the bases of relative quests are saved; at
// every start the chain is rebuilt from the count, and quests that were complete but not archived
// complete again at once. A quest that cannot be made stops the chain for the run. Main thread only.
class QuestsController {
public:
    QuestsController(const QuestsInfo& info, const LocationId* location, LocationSlot& slot,
                     engine::Container& container);
    QuestsController(const QuestsController&) = delete;
    QuestsController& operator=(const QuestsController&) = delete;

    // Oldest first.
    std::vector<QuestController*> ActiveQuests() const;
    int32_t ArchivedQuestCount() const { return slot.ArchivedQuestCount.Value(); }
    Event<QuestController&>& OnQuestActivated() { return onQuestActivated; }
    Event<QuestController&>& OnQuestArchived() { return onQuestArchived; }

    // Archives the oldest active quest, complete or not; nothing without one.
    void ArchiveFirst();
    // Whether the record is among the location's archived quests.
    bool IsArchived(const QuestInfo& quest) const;

    // Pairs the goal records with their kinds in the quests' scopes; run once at start-up.
    static void Register();

private:
    void ActivatePredefinedQuestIfNeed();
    void Activate(const std::shared_ptr<QuestInfo>& quest);
    std::unique_ptr<QuestController> Make(const std::shared_ptr<QuestInfo>& quest);
    void SetQuestComplete(bool complete);

    QuestsInfo::List quests;
    LocationSlot& slot;
    engine::Container& container;
    std::vector<std::unique_ptr<QuestController>> activeQuests;
    std::map<const QuestController*, engine::Subscription> completion;
    int32_t activeQuestIndex = 0;
    Event<QuestController&> onQuestActivated;
    Event<QuestController&> onQuestArchived;
};

}  // namespace bw
