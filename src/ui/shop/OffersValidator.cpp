/*
 * Decides when an automatic offer may be asked for, from three observers: idle input, the delay
 * between offers and the current screen. Opening a screen or the end of the delay starts the idle
 * watch, and an idle spell raises the event if the delay is over and the screen uncovered.
 */
#include "ui/shop/OffersValidator.h"

#include "ui/shop/InputInactivityObserver.h"
#include "ui/shop/ModalsDelayObserver.h"
#include "ui/shop/ScreensObserver.h"

namespace bw {

OffersValidator::OffersValidator(InputInactivityObserver& input, ModalsDelayObserver& delay,
                                 ScreensObserver& screens)
    : input(input), delay(delay), screens(screens) {
    Subscribe();
}

void OffersValidator::Subscribe() {
    if (isSubscribed) return;
    isSubscribed = true;
    openScreen = screens.OnOpenScreen().Subscribe(Listener<>(
        ListenerKey::Of<&OffersValidator::OnOpenScreen>(this), lifetime.Ref(), [this] { OnOpenScreen(); }));
    inaction = input.OnInactiveInput().Subscribe(Listener<>(
        ListenerKey::Of<&OffersValidator::OnInaction>(this), lifetime.Ref(), [this] { OnInaction(); }));
    timeEnd = delay.OnTimerEnd().Subscribe(Listener<>(ListenerKey::Of<&OffersValidator::OnTimeEnd>(this),
                                                      lifetime.Ref(), [this] { OnTimeEnd(); }));
}

void OffersValidator::Unsubscribe() {
    isSubscribed = false;
    openScreen.Reset();
    inaction.Reset();
    timeEnd.Reset();
}

void OffersValidator::Subscribe(bool subscribe) {
    if (subscribe)
        Subscribe();
    else
        Unsubscribe();
    // Passed on even when already subscribed, so switching on after the constructor's own
    // Subscribe still reaches the observers.
    input.SetInputObserve(subscribe);
    delay.SetSubscribe(subscribe);
    screens.SetSubscribe(subscribe);
}

void OffersValidator::Observe(bool value) {
    input.SetInputObserve(value);
}

void OffersValidator::OnOpenScreen() {
    Observe(true);
}

void OffersValidator::OnTimeEnd() {
    Observe(true);
}

void OffersValidator::OnInaction() {
    const bool obscured = screens.CurrentScreenWasObscured();
    if (delay.TimerEnd() && !obscured) {
        // Stopped before the event is raised, so a handler's Observe(true) is not undone.
        Observe(false);
        if (screens.HasCurrentScreen()) onValidate.Raise(screens.CurrentScreenName());
    } else if (screens.HasCurrentScreen() && obscured && input.Observe()) {
        // A covered screen stops the watch without an event; an uncovered one still inside the
        // delay leaves it running.
        Observe(false);
    }
}

}  // namespace bw
