/*
 * Keeps a pause between offer screens by alternating between two states: listening to the modal
 * stack, and waiting for one found screen to hide. A stack change that contains a target screen
 * moves the listening to that screen. Its hiding clears timerEnd, starts the timer and listens to
 * the stack again. The hide listener is identified by a key made of OnHideModalHandler and this,
 * so every removal must build the same key.
 */
#include "ui/shop/ModalsDelayObserver.h"

#include <algorithm>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/extensions/To.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/OffersModalInfo.h"

namespace bw {

ModalsDelayObserver::ModalsDelayObserver(ModalsController<CanvasModal>& modals, const OffersModalInfo& info,
                                         const RemoteBalanceKeysInfo& keys)
    : modals(modals) {
    info.TryGetOfferNames(targetOfferNames);
    KeyInfo* key = nullptr;
    if (keys.TryGet(KeyName, key) && key) {
        // A value that cannot be read as a number gives a delay of 0 seconds. timerEnd starts
        // true, so the first offer does not wait.
        timerDuration = To::Double(key->Value()).value_or(0);
        timerEnd = true;
        Subscribe();
    }
}

ModalsDelayObserver::~ModalsDelayObserver() {
    // A pending StartTimer uses members of this object, so it is cancelled before they go.
    waits.Cancel();
    if (IModal* modal = LiveCurrentModal())
        modal->ForgetHidden(ListenerKey::Of<&ModalsDelayObserver::OnHideModalHandler>(this));
}

IModal* ModalsDelayObserver::LiveCurrentModal() const {
    return currentModal && currentModalLife.IsAlive() ? currentModal : nullptr;
}

void ModalsDelayObserver::Subscribe() {
    // A repeated call keeps the existing subscription.
    if (stackChanged.IsActive()) return;
    stackChanged = modals.OnStackChanged().Subscribe(Listener<const std::vector<CanvasModal*>&>(
        ListenerKey::Of<&ModalsDelayObserver::OnStackChangeHandler>(this), lifetime.Ref(),
        [this](const std::vector<CanvasModal*>& stack) { OnStackChangeHandler(stack); }));
}

void ModalsDelayObserver::Unsubscribe() {
    stackChanged.Reset();
}

void ModalsDelayObserver::SetSubscribe(bool value) {
    if (value) {
        Subscribe();
        return;
    }
    // Switching off stops both kinds of listening but not a timer that is already running, which
    // still sets timerEnd and raises the event.
    Unsubscribe();
    if (IModal* modal = LiveCurrentModal())
        modal->ForgetHidden(ListenerKey::Of<&ModalsDelayObserver::OnHideModalHandler>(this));
}

bool ModalsDelayObserver::TryGetModal(const std::vector<CanvasModal*>& stack, CanvasModal*& modal) const {
    for (auto at = stack.rbegin(); at != stack.rend(); ++at) {
        const std::string name = StringExtensions::ToOnlyLetters((*at)->Object().Name());
        if (std::find(targetOfferNames.begin(), targetOfferNames.end(), name) != targetOfferNames.end()) {
            modal = *at;
            return true;
        }
    }
    modal = nullptr;
    return false;
}

void ModalsDelayObserver::OnStackChangeHandler(const std::vector<CanvasModal*>& stack) {
    CanvasModal* found = nullptr;
    TryGetModal(stack, found);
    // Stored even when nothing was found, which clears a screen remembered from an earlier change.
    currentModal = found;
    currentModalLife = found ? found->Life() : engine::LifetimeRef();
    if (!found) return;
    found->ListenHidden(Listener<>(ListenerKey::Of<&ModalsDelayObserver::OnHideModalHandler>(this),
                                   lifetime.Ref(), [this] { OnHideModalHandler(); }));
    Unsubscribe();
}

void ModalsDelayObserver::OnHideModalHandler() {
    if (IModal* modal = LiveCurrentModal())
        modal->ForgetHidden(ListenerKey::Of<&ModalsDelayObserver::OnHideModalHandler>(this));
    // Lowered before the wait begins. With a duration of 30, the wait started here raises it again
    // at the first fixed step after 30 real seconds.
    timerEnd = false;
    StartTimer(waits.Token()).Forget();
    Subscribe();
}

engine::Task<> ModalsDelayObserver::StartTimer(engine::CancellationToken token) {
    const bool waited = co_await engine::Delay(timerDuration, engine::TimeKind::Realtime, token).NoThrow();
    // A wait that did not complete leaves without touching a member; the destructor's cancel
    // relies on this.
    if (!waited) co_return;
    const bool stepped = co_await engine::NextFixedStep(token).NoThrow();
    if (!stepped) co_return;
    // Set before the event is raised, so a listener that reads TimerEnd() already sees true.
    timerEnd = true;
    onTimerEnd.Raise();
}

}  // namespace bw
