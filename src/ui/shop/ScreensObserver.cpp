/*
 * Watches the modal stack for the configured screens and remembers the last one that came out on
 * top. Each stack change runs through OnStaChangeHandler, which updates the remembered screen and
 * then raises the event.
 */
#include "ui/shop/ScreensObserver.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "framework/extensions/StringExtensions.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/OffersModalInfo.h"

namespace bw {

ScreensObserver::ScreensObserver(ModalsController<CanvasModal>& modals, const OffersModalInfo& info)
    : modals(modals) {
    if (info.TryGetScreenNames(targetScreens)) Subscribe();
}

bool ScreensObserver::CurrentScreenWasObscured() const {
    if (!hasCurrentScreen) return false;
    // The lifetime is tested first, because the pointer dangles once the screen is destroyed.
    return !currentScreenLife.IsAlive() || currentScreen->WasObscured();
}

void ScreensObserver::Subscribe() {
    // Keeps a repeated call from replacing a live subscription.
    if (stackChanged.IsActive()) return;
    stackChanged = modals.OnStackChanged().Subscribe(Listener<const std::vector<CanvasModal*>&>(
        ListenerKey::Of<&ScreensObserver::OnStaChangeHandler>(this), lifetime.Ref(),
        [this](const std::vector<CanvasModal*>& stack) { OnStaChangeHandler(stack); }));
}

void ScreensObserver::Unsubscribe() {
    stackChanged.Reset();
}

void ScreensObserver::SetSubscribe(bool value) {
    if (value)
        Subscribe();
    else
        Unsubscribe();
}

bool ScreensObserver::TryGetScreen(const std::vector<CanvasModal*>& stack, CanvasModal*& screen) const {
    for (auto at = stack.rbegin(); at != stack.rend(); ++at) {
        const std::string name = StringExtensions::ToOnlyLetters((*at)->Object().Name());
        if (std::find(targetScreens.begin(), targetScreens.end(), name) != targetScreens.end()) {
            screen = *at;
            return true;
        }
    }
    screen = nullptr;
    return false;
}

void ScreensObserver::OnStaChangeHandler(const std::vector<CanvasModal*>& stack) {
    CanvasModal* screen = nullptr;
    // A designated screen beneath another modal changes nothing: with a popup above it, the search
    // finds the screen but the popup is at the back. A successful search also proves the stack is
    // not empty, which back() needs.
    if (!TryGetScreen(stack, screen) || screen != stack.back()) return;
    currentScreen = screen;
    currentScreenLife = screen->Life();
    currentScreenName = StringExtensions::ToOnlyLetters(screen->Object().Name());
    hasCurrentScreen = true;
    // Raised last, so listeners already read the new screen's name and state.
    onOpenScreen.Raise();
}

}  // namespace bw
