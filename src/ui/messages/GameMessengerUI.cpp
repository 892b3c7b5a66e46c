/*
 * Turns each received message into a toast in the list and a sound. Inject finds the receiver,
 * Start begins listening and OnDestroy stops, both only while the scope that gave the receiver is
 * alive. ShowMessage treats the toast and the sound apart, so a missing list or template does not
 * silence the message.
 */
#include "ui/messages/GameMessengerUI.h"

#include "core/messages/IMessageReceiver.h"
#include "data/messages/GameMessage.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "ui/audio/AudioController.h"
#include "ui/messages/GameMessageUI.h"

namespace bw {

void GameMessengerUI::Fields(engine::FieldVisitor& v) {
    v("messageTemplate", messageTemplate);
    v("messagesPlace", messagesPlace);
}

void GameMessengerUI::Inject(engine::Container& container) {
    consumer = container.TryResolve<IMessageReceiver<GameMessage>>();
    // The receiver is a raw pointer, so its scope's life is kept beside it and asked before each
    // use.
    consumerLife = consumer ? container.Life() : engine::LifetimeRef();
    audioController = engine::Handle<AudioController>(container.TryResolve<AudioController>());
}

std::string GameMessengerUI::SoundPath(const std::string& sound) {
    if (sound.empty()) return {};
    // Any dot counts as an extension: "door" becomes "sounds/door.wav", while "fx/door.ogg" is
    // returned unchanged.
    if (sound.find('.') != std::string::npos) return sound;
    return "sounds/" + sound + ".wav";
}

void GameMessengerUI::Start() {
    if (!consumer || !consumerLife.IsAlive()) return;
    consumer->Listen(MessageReceive<GameMessage>::Of<&GameMessengerUI::ShowMessage>(*this));
    listening = true;
}

void GameMessengerUI::OnDestroy() {
    // Names the same method and object as Start did, and is skipped if Start never began
    // listening.
    if (listening && consumerLife.IsAlive())
        consumer->Forget(MessageReceive<GameMessage>::Of<&GameMessengerUI::ShowMessage>(*this));
    listening = false;
}

void GameMessengerUI::ShowMessage(const GameMessage& message) {
    engine::UiElement* place = messagesPlace.Get();
    if (place && messageTemplate) {
        engine::SceneObject* copy = messageTemplate->Instantiate(GetWorld(), &place->Object());
        GameMessageUI* toast = copy ? copy->GetComponent<GameMessageUI>() : nullptr;
        if (toast) {
            toast->Show(message);
        } else if (copy) {
            engine::Log::Error("The toast template carries no GameMessageUI", Object().Name());
            // Without its component nothing would ever remove the copy from the list.
            GetWorld().Destroy(*copy);
        }
        // A fading toast has just set its preferred height to 0, after its own layout pass; the
        // list is laid out again to take that in.
        if (auto* ui = GetWorld().Services().Find<engine::UiRoot>()) ui->LayOutNow(place->Node());
    }
    AudioController* audio = audioController.Get();
    const std::string sound = SoundPath(message.Sound());
    if (audio && !sound.empty()) audio->PlaySound(audio->LoadClip(sound));
}

}  // namespace bw
