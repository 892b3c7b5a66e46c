#pragma once

#include <map>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

class IAction;
class IInteractable;

namespace engine {
class SoundSource;
}

// Plays the sound of an interactable's object while an action on it is active. Its actions share the one
// sound, so any of them that stops being active stops it.
class InteractableSound final : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Attach(IAction& action);

    engine::SoundSource* source = nullptr;
    IInteractable* interactable = nullptr;
    engine::Subscription starts;
    // Per running action, until it is disposed.
    std::map<const IAction*, engine::Subscription> switches;
    std::map<const IAction*, engine::Subscription> disposals;
};

}  // namespace bw
