/*
 * Runs the speech screen of the lessons. SetMessage turns a key into text and starts a Speech,
 * which Update advances in real time. A tap goes to Next, which first completes the text and, once
 * it is complete, raises the event that a lesson waits for before its next message. The
 * character's animator is created on demand and triggered by a mark found in the text.
 */
#include "ui/tutorial/TutorialSpeechModal.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/modals/CanvasModal.h"

namespace bw {

const std::vector<TutorialSpeechModal::Mood>& TutorialSpeechModal::Moods() {
    static const std::vector<Mood> moods{{"\xF0\x9F\x98\x80", "Smile"},
                                         {"\xF0\x9F\xA4\x94", "Think"},
                                         {"\xF0\x9F\x98\xA0", "Angry"},
                                         {"\xF0\x9F\x98\xAE", "Wonder"}};
    return moods;
}

const TutorialSpeechModal::Mood* TutorialSpeechModal::MoodOf(std::string_view text) {
    // The list's order decides, not the place in the text: a message with the marks of both Smile
    // and Angry gives Smile.
    for (const Mood& mood : Moods())
        if (text.find(mood.mark) != std::string_view::npos) return &mood;
    return nullptr;
}

namespace {

// The triggers' hashes, taken once for all speech screens.
const std::vector<int>& MoodHashes() {
    // Kept in the order of Moods, because SetMessage uses a mood's position there as the index
    // here.
    static const std::vector<int> hashes = [] {
        std::vector<int> list;
        for (const auto& mood : TutorialSpeechModal::Moods())
            list.push_back(engine::Animator::StringToHash(mood.trigger));
        return list;
    }();
    return hashes;
}

}  // namespace

void TutorialSpeechModal::Fields(engine::FieldVisitor& v) {
    v("titleLabel", titleLabel);
    v("messageLabel", messageLabel);
    v("scenePlace", scenePlace);
    v("characterAnimatorTemplate", characterAnimatorTemplate);
    v("charactersPerSecond", charactersPerSecond);
    v("worldView", worldView);
    v("tapArea", tapArea);
}

void TutorialSpeechModal::Start() {
    if (engine::UiElement* area = tapArea.Get()) {
        if (auto* button = area->Node().GetComponent<engine::Button>())
            tapSubscription = button->OnClick.Connect([this] { Next(); });
    }
    // Creates the character with the screen, so that it is there even when no message carries a
    // mark.
    CharacterAnimator();
}

void TutorialSpeechModal::Update() {
    // Real time keeps the text typing while a lesson holds the game's time scale at 0.
    if (speech) speech->Advance(GetWorld().Loop().GetTime().RealtimeSinceStartup());
}

void TutorialSpeechModal::OnDestroy() {
    // Drops the connection, whose callback holds this screen's pointer, so the button cannot call
    // a destroyed screen.
    tapSubscription = {};
}

void TutorialSpeechModal::SetTitle(const std::string& key) {
    ClinicTexts::Localize(titleLabel.Get(), key);
}

void TutorialSpeechModal::SetMessage(const std::string& key, std::vector<engine::FormatArg> arguments) {
    std::string text = Localizator::Get(key);
    // Text without arguments skips the formatting, so braces in it stay as they are.
    if (!arguments.empty())
        text = engine::CompositeFormat::FormatWith(engine::Culture::Current(), text, arguments);
    engine::UiText* label = messageLabel.Get();
    if (!label) return;
    // Only the first message waits: the speech object is kept after it finishes, so later messages
    // find one and start at once.
    const double delay = speech ? 0.0 : FirstMessageDelay;
    // 60 units at 30 per second take 2 seconds. A rate of 0 gives a duration of 0, which shows the
    // whole text at the first update after the delay.
    const double duration = charactersPerSecond > 0
                                ? static_cast<double>(engine::Text::Utf16Length(text)) / charactersPerSecond
                                : 0.0;
    // A message set while the last one still types replaces it: the new one types from the start.
    speech = std::make_unique<Speech>(*label, text, duration, delay,
                                      GetWorld().Loop().GetTime().RealtimeSinceStartup());
    if (const Mood* mood = MoodOf(text)) {
        // The mood points into the static list, so subtracting the list's start gives its index:
        // Think is 1. Text without a mark sends no trigger.
        if (engine::Animator* character = CharacterAnimator())
            character->SetTrigger(MoodHashes()[static_cast<size_t>(mood - Moods().data())]);
    }
}

void TutorialSpeechModal::Next() {
    if (!speech) return;
    // A tap during typing only completes the text; it takes another to go on, so no message is
    // passed before it was shown in full.
    if (speech->IsFinished()) {
        onNext.Raise();
        return;
    }
    speech->Finish();
}

engine::SceneObject* TutorialSpeechModal::Place(const engine::Template* source,
                                                engine::Handle<engine::SceneObject>& placed, int offset) {
    // The earlier copy goes first, whatever follows, so a null source simply removes it.
    if (engine::SceneObject* old = placed.Get()) GetWorld().Destroy(*old);
    placed.Reset();
    engine::UiText* label = messageLabel.Get();
    engine::SceneObject* parent = label ? label->Object().Parent() : nullptr;
    if (!source || !parent) return nullptr;
    engine::SceneObject* copy = source->Instantiate(GetWorld(), parent);
    if (!copy) return nullptr;
    // Among the message's siblings on the screen: just before the message, or just after it.
    engine::UiElement* element = engine::UiElement::Of(*copy);
    engine::UiElement* message = engine::UiElement::Of(label->Object());
    if (element && message) {
        // With the message at index 2, offset 0 puts the copy at 2 and so ahead of it, and offset
        // 1 puts it at 3.
        const int at = message->Node().SiblingIndex();
        element->Node().SetSiblingIndex(offset == 0 ? at : at + 1);
    }
    placed = copy;
    return copy;
}

void TutorialSpeechModal::SetPreMessage(const engine::Template* source) {
    Place(source, preMessage, 0);
}

void TutorialSpeechModal::SetPostMessage(const engine::Template* source) {
    Place(source, postMessage, 1);
}

void TutorialSpeechModal::SetEnableWorldView(bool on) {
    if (engine::SceneObject* view = worldView.Get()) view->SetActive(on);
}

engine::Animator* TutorialSpeechModal::CharacterAnimator() {
    // An animator made earlier is reused. Without a template or a place the result is nullptr,
    // which callers must check.
    if (engine::Animator* made = characterAnimator.Get()) return made;
    engine::SceneObject* place = scenePlace.Get();
    if (!characterAnimatorTemplate || !place) return nullptr;
    engine::SceneObject* copy = characterAnimatorTemplate->Instantiate(GetWorld(), place);
    if (!copy) return nullptr;
    characterAnimator = copy->GetComponent<engine::Animator>();
    return characterAnimator.Get();
}

void TutorialSpeechModal::Dispose() {
    // Closes through the CanvasModal on the same object; the screen does not destroy itself here.
    if (auto* modal = Object().GetComponent<CanvasModal>()) modal->Hide();
}

}  // namespace bw
