#pragma once

#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class UiText;
}  // namespace engine

class IModal;
class QuestController;
class QuestsController;
class RewardUIEffects;
class UiButtonPlus;
class UiLocalizeText;
struct ArchivedQuest;

// The quest archive screen, opened by its class with a copy of the archived quest as its only argument:
// the quest's text and its reward, the reward's icons flying as it starts hiding and, once hidden, the
// archiving of the next completed quest, so that one claim claims every completed quest one screen after
// another. The reward itself is paid as the quest is archived (`Pay`), in the same step that counts it
// archived: a game that ends while the screen shows has both saved.
class QuestArchiveModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* DefaultRewardSource = "QuestReward";

    engine::Handle<UiLocalizeText> questDescriptionLabel;
    engine::Handle<engine::UiText> questRewardLabel;
    engine::Handle<RewardUIEffects> rewardEffects;
    // Hides the screen.
    engine::Handle<UiButtonPlus> claimButton;
    std::string rewardSource = DefaultRewardSource;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Raised once this screen has hidden and no completed quest is left to archive.
    Event<>& OnLastQuest() { return *onLastQuest; }
    const ArchivedQuest* Quest() const { return quest.get(); }

    // Delivers the archived quest's reward (free, from the screen's source, or the default one without a
    // screen).
    static void Pay(const QuestArchiveModal* screen, QuestController& quest);

protected:
    void Start() override;
    void OnDestroy() override { claim = {}; }

private:
    std::shared_ptr<ArchivedQuest> quest;
    QuestsController* quests = nullptr;
    IModal* modal = nullptr;
    engine::LifetimeRef scopeLife;
    engine::Subscription claim;
    // Shared with the hidden listener, which runs as the screen ends.
    std::shared_ptr<Event<>> onLastQuest = std::make_shared<Event<>>();
};

}  // namespace bw
