/*
 * Measures idle time frame by frame. The input callbacks only raise a flag; Tick compares the
 * clock with the start of the spell and then clears the flag, so input arriving between two ticks
 * counts at the next one.
 */
#include "ui/shop/InputInactivityObserver.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "framework/extensions/To.h"

namespace bw {

InputInactivityObserver::InputInactivityObserver(engine::FrameLoop& loop, engine::Input* input,
                                                 const RemoteBalanceKeysInfo* keys)
    : loop(loop), input(input) {
    if (input) {
        pointerDown =
            input->OnPointerDown.Connect([this](const engine::PointerEvent&) { inputThisFrame = true; });
        keyDown = input->OnAnyKey.Connect([this](engine::Key) { inputThisFrame = true; });
    }
    KeyInfo* key = nullptr;
    if (keys && keys->TryGet(KeyName, key) && key) inputTimeOut = To::Double(key->Value()).value_or(0);
}

void InputInactivityObserver::SetInputObserve(bool value) {
    ResetInputObserve();
    observe = value;
}

void InputInactivityObserver::ResetInputObserve() {
    lastTimeInput = 0;
    inactiveInput = false;
}

void InputInactivityObserver::Tick() {
    ObserveInput();
    inputThisFrame = false;
}

void InputInactivityObserver::ObserveInput() {
    if (!observe) return;
    if (inputThisFrame || (input && input->IsPressed())) {
        ResetInputObserve();
        return;
    }
    const double now = loop.GetTime().Now();
    // Zero means that no start is stamped yet, so the first idle tick sets it. With a timeout of
    // 30 and a start at 100, time 130 is still quiet and the first tick past it reports.
    if (lastTimeInput == 0) lastTimeInput = now;
    if (inactiveInput) return;
    if (now - lastTimeInput > inputTimeOut) {
        // The state is settled before the event goes out, so a handler that restarts the spell
        // does not have its reset overwritten here.
        lastTimeInput = 0;
        inactiveInput = true;
        onInactiveInput.Raise();
    }
}

}  // namespace bw
