#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/text/FormatArg.h"
#include "foundation/Event.h"
#include "ui/tutorial/Speech.h"

namespace bw {

namespace engine {
class Animator;
class UiElement;
class UiText;
}  // namespace engine

// The speech screen of a lesson: a title, a message typed at `charactersPerSecond` and a speaking
// character whose face follows the message's mood mark. A tap on the screen (its `tapArea`, a button)
// shows a message still being typed whole, or, on a whole message, raises OnNext. Disposing it hides it.
class TutorialSpeechModal final : public engine::Component {
public:
    // Mood marks in the order they are looked for, and the character's trigger of each.
    struct Mood {
        const char* mark;
        const char* trigger;
    };
    static const std::vector<Mood>& Moods();
    // The mood of a message: the first of Moods() whose mark the text holds; nullptr for none.
    static const Mood* MoodOf(std::string_view text);
    // The delay before the first message of a screen starts typing, in seconds.
    static constexpr double FirstMessageDelay = 1.0;

    engine::Handle<engine::UiText> titleLabel;
    engine::Handle<engine::UiText> messageLabel;
    engine::Handle<engine::SceneObject> scenePlace;
    engine::TemplateRef characterAnimatorTemplate;
    float charactersPerSecond = 30;
    engine::Handle<engine::SceneObject> worldView;
    engine::Handle<engine::UiElement> tapArea;

    void Fields(engine::FieldVisitor& v) override;

    void SetTitle(const std::string& key);
    // Starts typing the text of `key` in the current language, formatted with the arguments when there are
    // any, and plays the character's mood of its first mark. A message still typing is replaced.
    void SetMessage(const std::string& key, std::vector<engine::FormatArg> arguments = {});
    void Next();
    // A copy of the template just before (after) the message, in place of the one put there before; none
    // removes it.
    void SetPreMessage(const engine::Template* source);
    void SetPostMessage(const engine::Template* source);
    // For a character not yet made.
    void SetCharacterTemplate(engine::TemplateRef source) { characterAnimatorTemplate = std::move(source); }
    void SetEnableWorldView(bool on);
    // The speaking character, made from its template on first use; nullptr without a template.
    engine::Animator* CharacterAnimator();

    Event<>& OnNext() { return onNext; }
    const Speech* CurrentSpeech() const { return speech.get(); }
    void Dispose();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::SceneObject* Place(const engine::Template* source, engine::Handle<engine::SceneObject>& placed,
                               int offset);

    Event<> onNext;
    std::unique_ptr<Speech> speech;
    engine::Handle<engine::SceneObject> preMessage;
    engine::Handle<engine::SceneObject> postMessage;
    engine::Handle<engine::Animator> characterAnimator;
    engine::Subscription tapSubscription;
};

}  // namespace bw
