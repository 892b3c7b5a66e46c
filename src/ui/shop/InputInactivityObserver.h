#pragma once

#include <string_view>

#include "engine/core/Subscription.h"
#include "engine/di/ITickable.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class FrameLoop;
class Input;
}  // namespace engine
class RemoteBalanceKeysInfo;

// The idle watch of the automatic offers: while it observes, a spell of "offers_inactivity_interval"
// seconds of scaled frame time without a touch or a key is reported once; the next report needs input or
// a restart. It stands still while the game is paused.
class InputInactivityObserver final : public engine::ITickable {
public:
    static constexpr std::string_view KeyName = "offers_inactivity_interval";

    // `input` is the window's pointer and keys (none: no input is ever seen); without `keys` the spell is
    // one idle frame.
    InputInactivityObserver(engine::FrameLoop& loop, engine::Input* input, const RemoteBalanceKeysInfo* keys);

    bool Observe() const { return observe; }
    double InputTimeOut() const { return inputTimeOut; }
    Event<>& OnInactiveInput() { return onInactiveInput; }

    // Starts a new spell, observing or not.
    void SetInputObserve(bool value);
    void ResetInputObserve();

    void Tick() override;

private:
    void ObserveInput();

    engine::FrameLoop& loop;
    engine::Input* input;
    engine::Subscription pointerDown;
    engine::Subscription keyDown;
    bool inputThisFrame = false;
    double inputTimeOut = 0;
    double lastTimeInput = 0;
    bool inactiveInput = false;
    bool observe = false;
    Event<> onInactiveInput;
};

}  // namespace bw
