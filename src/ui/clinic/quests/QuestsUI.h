#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tween/Sequence.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class UiElement;
}

class QuestController;
class QuestsController;
class QuestUI;

// The HUD's stack of quest cards: a card for every activated quest, the cards' entrances one at a time,
// the completed cards piled up at a point with a growing offset (the newest on top, those beyond the visible
// count fading out) and a card's exit once its quest is archived.
class QuestsUI final : public engine::Component, public engine::IInjectable {
public:
    // Where a card of the pile goes: the move's length and its indent (negative: faded out).
    struct PilePlace {
        float duration;
        int indent;
    };

    int maxCompletedQuestsInStack = 3;
    engine::TemplateRef questTemplate;
    engine::Handle<engine::UiElement> questViewsPlace;
    float animationDuration = 1;
    glm::vec2 introAnchor{0, 0};
    glm::vec2 inProgressAnchor{0, 0};
    glm::vec2 completeAnchor{0, 0};
    glm::vec2 outroAnchor{0, 0};

    QuestsUI();
    ~QuestsUI() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Raised with every new card.
    Event<QuestUI&>& OnViewAdded() { return onViewAdded; }
    // The cards in the order their quests came, those leaving included.
    std::vector<QuestUI*> Cards() const;
    QuestUI* CardOf(const QuestController& quest) const;

    // The place of the i-th card of the pile, counted from the newest.
    static PilePlace PileStep(int index, int maxVisible, float animationDuration);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry;

    Entry* Find(const QuestController* quest) const;
    Entry& CardFor(QuestController& quest);
    void Spawn(QuestController& quest);
    void Leave(QuestController& quest);
    void PlayExit(Entry& entry);
    void ShowNext();
    void Complete(Entry& entry, bool complete, bool animated);
    void UpdatePile();
    bool IsRunning(const Entry& entry) const;
    void Remove(const Entry* entry);

    engine::Container* container = nullptr;
    QuestsController* quests = nullptr;
    std::vector<std::unique_ptr<Entry>> entries;
    Entry* activeQuest = nullptr;
    std::deque<Entry*> unshowedQuests;
    // Newest first.
    std::vector<Entry*> completeQuests;
    std::vector<engine::Subscription> subscriptions;
    Event<QuestUI&> onViewAdded;
};

}  // namespace bw
