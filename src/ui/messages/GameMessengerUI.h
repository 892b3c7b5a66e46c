#pragma once

#include <string>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"

namespace bw {

namespace engine {
class UiElement;
}

template <class TMessage>
class IMessageReceiver;
class AudioController;
class GameMessage;
class GameMessageUI;

// The location's messages as toasts: every message on the location's game-message messenger adds a copy
// of the toast template to the list, which stacks them, and plays the message's sound. It receives from
// its start to its destruction.
class GameMessengerUI final : public engine::Component, public engine::IInjectable {
public:
    // A template whose root carries a GameMessageUI.
    engine::TemplateRef messageTemplate;
    engine::Handle<engine::UiElement> messagesPlace;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void ShowMessage(const GameMessage& message);

    // A message's sound by its name: the clip "sounds/<name>.wav" under content/ (a name with an extension
    // is a path already); none for no name.
    static std::string SoundPath(const std::string& sound);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IMessageReceiver<GameMessage>* consumer = nullptr;
    // The life of the scope that gave the consumer; the consumer lives at least as long.
    engine::LifetimeRef consumerLife;
    engine::Handle<AudioController> audioController;
    bool listening = false;
};

}  // namespace bw
