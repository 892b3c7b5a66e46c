#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "foundation/Event.h"

namespace bw {

class InputInactivityObserver;
class ModalsDelayObserver;
class ScreensObserver;

// The gate of the automatic offers: an idle spell on an uncovered designated screen, outside the global
// delay, asks for an offer on that screen; a designated screen reaching the top, or the end of the delay,
// restarts the idle watch.
class OffersValidator {
public:
    OffersValidator(InputInactivityObserver& input, ModalsDelayObserver& delay, ScreensObserver& screens);

    // Raised with the letters-only name of the screen an offer may pop up on.
    Event<const std::string&>& OnValidate() { return onValidate; }

    void Subscribe();
    void Unsubscribe();
    // The switch of the whole pipeline (the tutorial's): switching on restarts the idle watch at once.
    void Subscribe(bool subscribe);
    bool IsSubscribed() const { return isSubscribed; }
    void Observe(bool value);
    void OnOpenScreen();
    void OnInaction();
    void OnTimeEnd();

private:
    InputInactivityObserver& input;
    ModalsDelayObserver& delay;
    ScreensObserver& screens;
    engine::Subscription openScreen;
    engine::Subscription inaction;
    engine::Subscription timeEnd;
    bool isSubscribed = false;
    engine::Lifetime lifetime;
    Event<const std::string&> onValidate;
};

}  // namespace bw
