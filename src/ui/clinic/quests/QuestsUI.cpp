/*
 * Turns quest events into cards that enter one at a time, pile up when complete and fly out when
 * archived. Spawn makes an entry, queues it in unshowedQuests and calls ShowNext; activeQuest
 * marks whose turn it is, and while it is set no other card enters. Complete puts an entry at the
 * front of completeQuests and UpdatePile spreads the pile, while Leave hands over to PlayExit and
 * Remove. The entries vector owns the Entry objects and the other lists hold raw pointers to them.
 * A running sequence on an entry holds back both its completion and its exit.
 */
#include "ui/clinic/quests/QuestsUI.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/LinkedTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiElement.h"
#include "logic/quests/QuestController.h"
#include "logic/quests/QuestsController.h"
#include "ui/clinic/quests/QuestUI.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

// One quest of the stack and its card. The quest's controller ends with its archiving; the card may play on.
struct QuestsUI::Entry {
    // Null once the quest is archived, so check it before use.
    QuestController* quest = nullptr;
    // Child container in which the quest is registered, so that the card's injection finds its own
    // quest.
    std::unique_ptr<engine::Container> scope;
    engine::Handle<QuestUI> card;
    engine::Subscription completion;
    // The sequence tagged with the quest (its entrance or its move to the pile).
    std::shared_ptr<engine::Sequence> sequence;
    bool archived = false;
};

QuestsUI::QuestsUI() = default;
QuestsUI::~QuestsUI() = default;

void QuestsUI::Fields(engine::FieldVisitor& v) {
    v("maxCompletedQuestsInStack", maxCompletedQuestsInStack);
    v("questTemplate", questTemplate);
    v("questViewsPlace", questViewsPlace);
    v("animationDuration", animationDuration);
    v("introAnchor", introAnchor);
    v("inProgressAnchor", inProgressAnchor);
    v("completeAnchor", completeAnchor);
    v("outroAnchor", outroAnchor);
}

// The container is kept because CardFor later makes a child scope of it for each new entry.
// Without a quests controller Start does nothing and the stack stays empty.
void QuestsUI::Inject(engine::Container& scope) {
    container = &scope;
    quests = scope.TryResolve<QuestsController>();
}

// The deeper the card lies, the longer it moves, up to the full duration. With maxVisible 3 and
// duration 1, index 0 gives a third of a second and indent 0, index 2 gives 1 second and indent 2,
// and index 3 is capped at 1 second with indent -3, which fades it out. The check on maxVisible
// avoids a division by zero.
QuestsUI::PilePlace QuestsUI::PileStep(int index, int maxVisible, float duration) {
    const float share =
        maxVisible > 0 ? static_cast<float>(index + 1) / static_cast<float>(maxVisible) : 1.0f;
    return {duration * std::min(1.0f, share), index < maxVisible ? index : -index};
}

std::vector<QuestUI*> QuestsUI::Cards() const {
    std::vector<QuestUI*> cards;
    for (const auto& entry : entries) {
        if (QuestUI* card = entry->card.Get()) cards.push_back(card);
    }
    return cards;
}

// Null for a quest without an entry, for an archived one and for an entry whose card is gone.
QuestUI* QuestsUI::CardOf(const QuestController& quest) const {
    Entry* entry = Find(&quest);
    return entry ? entry->card.Get() : nullptr;
}

void QuestsUI::Start() {
    if (!quests) return;
    subscriptions.push_back(quests->OnQuestActivated().Subscribe(Listener<QuestController&>(
        ListenerKey::Of<&QuestsUI::Spawn>(this), Life(), [this](QuestController& quest) { Spawn(quest); })));
    subscriptions.push_back(quests->OnQuestArchived().Subscribe(Listener<QuestController&>(
        ListenerKey::Of<&QuestsUI::Leave>(this), Life(), [this](QuestController& quest) { Leave(quest); })));
    // Quests that were active before this component started raise no event for it, so they are
    // spawned by hand.
    for (QuestController* quest : quests->ActiveQuests()) Spawn(*quest);
}

void QuestsUI::OnDestroy() {
    subscriptions.clear();
    for (const auto& entry : entries) {
        entry->completion.Reset();
        if (entry->sequence) entry->sequence->Kill();
        // A card never outlives the scope that holds its quest.
        if (QuestUI* card = entry->card.Get()) GetWorld().Destroy(card->Object());
    }
    // These raw pointers are dropped before entries frees what they point to.
    unshowedQuests.clear();
    completeQuests.clear();
    activeQuest = nullptr;
    entries.clear();
}

// Archived entries are passed over, so a card that is still leaving is never taken for the card of
// a quest activated later.
QuestsUI::Entry* QuestsUI::Find(const QuestController* quest) const {
    for (const auto& entry : entries) {
        if (!entry->archived && entry->quest == quest) return entry.get();
    }
    return nullptr;
}

// Returns the quest's entry, making it if needed. An entry is made even when the card can't be,
// with an empty handle; ShowNext then skips it and onViewAdded is not raised.
QuestsUI::Entry& QuestsUI::CardFor(QuestController& quest) {
    if (Entry* existing = Find(&quest)) return *existing;
    auto entry = std::make_unique<Entry>();
    entry->quest = &quest;
    engine::UiElement* place = questViewsPlace.Get();
    if (container && place && questTemplate) {
        entry->scope = container->CreateChild(
            quest.Info().LocalizationId(),
            [&quest](engine::ContainerBuilder& builder) { builder.RegisterInstance(quest); });
        engine::SceneObject* copy = questTemplate->Instantiate(GetWorld(), &place->Object());
        QuestUI* card = copy ? copy->GetComponent<QuestUI>() : nullptr;
        if (card) {
            copy->SetName(quest.Info().LocalizationId());
            try {
                // An exception during injection is logged and the card is kept, so one bad
                // component doesn't stop the stack.
                entry->scope->InjectObject(*copy);
            } catch (...) {
                engine::Log::Exception(std::current_exception(), Object().Name());
            }
            entry->card = engine::Handle<QuestUI>(card);
            // Off the screen where its entrance begins, while it waits for it.
            card->SetAnchor(introAnchor);
        } else {
            engine::Log::Error("The quest card's template carries no QuestUI", Object().Name());
            if (copy) GetWorld().Destroy(*copy);
        }
    } else {
        engine::Log::Error("The quest stack has no card template or place", Object().Name());
    }
    entries.push_back(std::move(entry));
    Entry& made = *entries.back();
    if (QuestUI* card = made.card.Get()) onViewAdded.Raise(*card);
    return made;
}

void QuestsUI::Spawn(QuestController& quest) {
    Entry& entry = CardFor(quest);
    // The listener may keep this pointer: entries stores unique_ptrs, so growth of the vector
    // doesn't move the Entry.
    Entry* kept = &entry;
    entry.completion = quest.IsComplete().OnChanged().Subscribe(
        Listener<const bool&>(ListenerKey::Of<&QuestsUI::Complete>(this), Life(),
                              [this, kept](const bool& complete) { Complete(*kept, complete, true); }));
    unshowedQuests.push_back(&entry);
    ShowNext();
}

bool QuestsUI::IsRunning(const Entry& entry) const {
    return entry.sequence && entry.sequence->IsActive();
}

// Starts the entrance of the longest waiting entry, unless another has the turn. A complete card
// gives the turn back when its move ends; one in progress keeps it.
void QuestsUI::ShowNext() {
    if (activeQuest || unshowedQuests.empty()) return;
    Entry* entry = unshowedQuests.front();
    unshowedQuests.pop_front();
    activeQuest = entry;
    QuestUI* card = entry->card.Get();
    engine::TweenManager* tweens = WidgetTweens(*this);
    // An entry that can't be shown gives up its turn at once, and the call repeats until a usable
    // entry is found or the queue is empty.
    if (!card || !entry->quest) {
        activeQuest = nullptr;
        ShowNext();
        return;
    }
    card->SetInteractable(false);
    if (engine::UiElement* element = engine::UiElement::Of(card->Object()))
        element->Node().SetSiblingIndex(0);
    card->SetAnchor(introAnchor);
    // The tween manager may be null here, so this is called only after the check below.
    const auto anchor = [tweens, card](glm::vec2 to, double seconds) {
        return engine::LinkedTween<glm::vec2>(
            *tweens, card->Life(), [card] { return card->GetAnchor(); },
            [card](const glm::vec2& point) { card->SetAnchor(point); }, to, seconds);
    };
    const bool complete = entry->quest->IsComplete().Value();
    if (complete) {
        // The newest card goes first, and the pile is updated at once so that the older ones make
        // room while this one flies in.
        completeQuests.insert(completeQuests.begin(), entry);
        card->DesignComplete(true, false);
        UpdatePile();
    } else {
        card->SetAlpha(0);
        card->DesignComplete(false, false);
    }
    // Without tweens the card jumps to its final place and look, and the turn is handled as after
    // an animated entrance.
    if (!tweens) {
        card->SetAnchor(complete ? completeAnchor : inProgressAnchor);
        card->SetAlpha(1);
        card->SetInteractable(true);
        if (complete) {
            activeQuest = nullptr;
            ShowNext();
        }
        return;
    }
    entry->sequence = tweens->CreateSequence();
    engine::Sequence& sequence = *entry->sequence;
    sequence.SetLink(Life());
    const engine::Handle<QuestUI> shown = entry->card;
    if (complete) {
        auto move = anchor(completeAnchor, animationDuration);
        move->SetEase(engine::Ease::OutExpo);
        sequence.Append(move);
        sequence.OnComplete([this, entry, shown] {
            if (QuestUI* done = shown.Get()) done->SetInteractable(true);
            // The turn is given back before the exit and the next entrance. PlayExit may free the
            // entry, so it must not be used after that call.
            if (activeQuest == entry) activeQuest = nullptr;
            if (entry->archived) PlayExit(*entry);
            ShowNext();
        });
        return;
    }
    // With a duration of 1 the card waits 0.618 seconds and then moves for 1.618, about 2.236 in
    // all; the fade beside the move takes 1 second.
    sequence.AppendInterval(animationDuration * QuestUI::GoldenShare);
    auto move = anchor(inProgressAnchor, animationDuration * QuestUI::Golden);
    move->SetEase(engine::Ease::OutElastic);
    sequence.Append(move);
    auto appear = engine::LinkedTween<float>(
        *tweens, card->Life(), [card] { return card->GetAlpha(); },
        [card](const float& a) { card->SetAlpha(a); }, 1.0f, animationDuration);
    appear->SetEase(engine::Ease::InOutExpo);
    sequence.Join(appear);
    sequence.AppendCallback([this] { UpdatePile(); });
    // The completion check runs once the entrance has ended, so that a quest that completed during it
    // turns complete now, with the full animation.
    sequence.OnComplete([this, shown] {
        if (QuestUI* done = shown.Get()) done->SetInteractable(true);
        // The turn is not given back here: a card still in progress stays active, and later quests
        // wait in the queue.
        if (activeQuest && activeQuest->quest && activeQuest->quest->IsComplete().Value())
            Complete(*activeQuest, true, true);
    });
}

void QuestsUI::Complete(Entry& entry, bool complete, bool animated) {
    QuestUI* card = entry.card.Get();
    if (IsRunning(entry) || !card || entry.archived) return;
    // A quest that completes while it waits for its entrance enters complete: turning it complete now too
    // would pile it twice.
    if (std::find(unshowedQuests.begin(), unshowedQuests.end(), &entry) != unshowedQuests.end()) return;
    engine::TweenManager* tweens = WidgetTweens(*this);
    // Only an animated change to complete touches the pile; otherwise the card just switches its
    // look.
    if (!animated || !complete || !tweens) {
        card->DesignComplete(complete, false);
        return;
    }
    Entry* kept = &entry;
    completeQuests.insert(completeQuests.begin(), kept);
    UpdatePile();
    // The returned length becomes the pause below, so the card changes its look in place before it
    // moves to the pile.
    const float look = card->DesignComplete(true, true);
    entry.sequence = tweens->CreateSequence();
    entry.sequence->SetLink(Life());
    entry.sequence->AppendInterval(look);
    auto move = engine::LinkedTween<glm::vec2>(
        *tweens, card->Life(), [card] { return card->GetAnchor(); },
        [card](const glm::vec2& point) { card->SetAnchor(point); }, completeAnchor, animationDuration);
    move->SetEase(engine::Ease::OutExpo);
    entry.sequence->Append(move);
    entry.sequence->OnComplete([this, kept] {
        if (activeQuest == kept) activeQuest = nullptr;
        ShowNext();
    });
}

void QuestsUI::UpdatePile() {
    int index = 0;
    for (Entry* entry : completeQuests) {
        QuestUI* card = entry->card.Get();
        // Entries without a card take no index, so the pile shows no gap for them.
        if (!card) continue;
        const PilePlace place = PileStep(index, maxCompletedQuestsInStack, animationDuration);
        card->UpdateIndent(place.duration, place.indent);
        ++index;
    }
}

// A quest without a live entry is ignored, which also makes a second call for the same quest
// harmless.
void QuestsUI::Leave(QuestController& quest) {
    Entry* entry = Find(&quest);
    if (!entry) return;
    // The controller ends right after this: the card forgets it, and the entry is the quest from now on.
    entry->archived = true;
    entry->quest = nullptr;
    entry->completion.Reset();
    if (QuestUI* card = entry->card.Get()) card->ForgetQuest();
    std::erase(unshowedQuests, entry);
    // An entrance that runs plays the exit once it has ended.
    if (!IsRunning(*entry)) PlayExit(*entry);
}

// Without a card or tweens the entry is freed before this returns, so callers must not touch it
// afterwards.
void QuestsUI::PlayExit(Entry& entry) {
    QuestUI* card = entry.card.Get();
    engine::TweenManager* tweens = WidgetTweens(*this);
    Entry* kept = &entry;
    if (!card || !tweens) {
        if (card) GetWorld().Destroy(card->Object());
        Remove(kept);
        return;
    }
    if (activeQuest == kept) activeQuest = nullptr;
    entry.sequence = tweens->CreateSequence();
    engine::Sequence& sequence = *entry.sequence;
    sequence.SetLink(Life());
    sequence.Append(engine::LinkedTween<glm::vec2>(
        *tweens, card->Life(), [card] { return card->GetAnchor(); },
        [card](const glm::vec2& point) { card->SetAnchor(point); }, outroAnchor, animationDuration));
    // The fade takes 0.618 of the move's time, so the card is invisible before it reaches
    // outroAnchor.
    sequence.Join(engine::LinkedTween<float>(
        *tweens, card->Life(), [card] { return card->GetAlpha(); },
        [card](const float& a) { card->SetAlpha(a); }, 0.0f, animationDuration * QuestUI::GoldenShare));
    const engine::Handle<QuestUI> shown = entry.card;
    sequence.AppendCallback([this, shown] {
        if (QuestUI* gone = shown.Get()) GetWorld().Destroy(gone->Object());
    });
    // Waits about three frames, roughly 0.05 seconds at 60 frames per second, so the entry and its
    // scope outlast the destroyed card.
    sequence.AppendInterval(GetWorld().Loop().GetTime().SmoothDelta() * std::numbers::pi);
    sequence.AppendCallback([this, kept] {
        Remove(kept);
        UpdatePile();
    });
}

// The entry is freed last, after the lists and activeQuest have let go of it. The pointer is only
// compared, but it dangles for the caller afterwards.
void QuestsUI::Remove(const Entry* entry) {
    std::erase(completeQuests, entry);
    std::erase(unshowedQuests, entry);
    if (activeQuest == entry) activeQuest = nullptr;
    std::erase_if(entries, [entry](const std::unique_ptr<Entry>& kept) { return kept.get() == entry; });
}

}  // namespace bw
