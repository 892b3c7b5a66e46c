#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "foundation/Event.h"

namespace bw {

class CanvasModal;
template <class TModal>
class ModalsController;
class OffersModalInfo;

// Tells when one of the screens that offers may pop up on reaches the top of the modal stack, and keeps
// the last such screen: its letters-only name and whether it is covered. A screen destroyed while others
// stay counts as covered from then on; only its name and that flag are kept, never the screen itself.
class ScreensObserver {
public:
    ScreensObserver(ModalsController<CanvasModal>& modals, const OffersModalInfo& info);

    bool CurrentScreenWasObscured() const;
    const std::string& CurrentScreenName() const { return currentScreenName; }
    bool HasCurrentScreen() const { return hasCurrentScreen; }
    Event<>& OnOpenScreen() { return onOpenScreen; }

    void Subscribe();
    void Unsubscribe();
    void SetSubscribe(bool value);
    void OnStaChangeHandler(const std::vector<CanvasModal*>& stack);
    // The uppermost designated screen of the stack.
    bool TryGetScreen(const std::vector<CanvasModal*>& stack, CanvasModal*& screen) const;

private:
    ModalsController<CanvasModal>& modals;
    std::vector<std::string> targetScreens;
    CanvasModal* currentScreen = nullptr;
    engine::LifetimeRef currentScreenLife;
    std::string currentScreenName;
    bool hasCurrentScreen = false;
    engine::Subscription stackChanged;
    engine::Lifetime lifetime;
    Event<> onOpenScreen;
};

}  // namespace bw
