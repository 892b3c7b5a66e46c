/*
 * Carries a screen through its life on the modal stack, from joining at start to leaving on
 * destruction. Hiding announces itself, blocks touches and then destroys the object, either after
 * an animation or directly. The stack is left and the hidden events are raised in OnDestroy, so a
 * screen that goes away with its scene reports the same as one that was hidden. The stack
 * controller may end first, so it is reached through a lifetime check.
 */
#include "ui/modals/CanvasModal.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiCanvas.h"
#include "ui/modals/IModalAnimationProvider.h"
#include "ui/modals/ModalsController.h"

namespace bw {

void CanvasModal::Fields(engine::FieldVisitor& v) {
    v("animationProvider", animationProvider);
    v("isReusable", isReusable);
    v("globalDrawOrder", globalDrawOrder);
}

void CanvasModal::Awake() {
    canvas = engine::Handle<engine::UiCanvas>(Object().GetComponent<engine::UiCanvas>());
}

void CanvasModal::Inject(engine::Container& container) {
    controller = &container.Resolve<ModalsController<CanvasModal>>();
    // Kept beside the raw pointer, which alone cannot tell whether the controller still exists.
    controllerLife = controller->Life();
}

ModalsController<CanvasModal>* CanvasModal::LiveController() const {
    return controller && controllerLife.IsAlive() ? controller : nullptr;
}

int CanvasModal::DrawOrder() const {
    const engine::UiCanvas* own = canvas.Get();
    return own ? own->sortingOrder : 0;
}

void CanvasModal::SetDrawOrder(int order) {
    if (globalDrawOrder) return;
    if (engine::UiCanvas* own = canvas.Get()) own->SetSortingOrder(order);
}

void CanvasModal::Start() {
    ModalsController<CanvasModal>* stack = LiveController();
    if (!stack) {
        engine::Log::Error("A screen was started outside of a modal stack", Object().Name());
        return;
    }
    // Subscribed before the push, so that a stack change raised by this screen's own push reaches
    // UpdateStack too.
    stackSubscription = stack->OnStackChanged().Subscribe(Listener<const std::vector<CanvasModal*>&>(
        ListenerKey::Of<&CanvasModal::UpdateStack>(this), Life(),
        [this](const std::vector<CanvasModal*>& modals) { UpdateStack(modals); }));
    stack->PushTop(*this);
}

void CanvasModal::UpdateStack(const std::vector<CanvasModal*>& stack) {
    if (stack.empty()) return;
    const bool obscured = stack.back() != this;
    // wasObscured starts empty, and an empty optional differs from both true and false, so the
    // first update is raised even when the screen is on top. Later updates are raised only on a
    // change.
    if (wasObscured == obscured) return;
    wasObscured = obscured;
    onObscured.Raise(obscured);
}

void CanvasModal::OnDestroy() {
    // Stops a delayed destruction that is still waiting, as the object is already going.
    life.Cancel();
    // Dropped before the pop, so that the screen is not told of a stack it has just left.
    stackSubscription.Reset();
    if (ModalsController<CanvasModal>* stack = LiveController()) {
        stack->Pop(*this);
        // Gone from under other screens: covered to the end, without telling anyone.
        if (!stack->TypedStack().empty()) wasObscured = true;
    }
    onHidden.Raise();
    onHiddenEvent.Raise();
}

engine::CanvasGroup* CanvasModal::Group() {
    engine::UiElement* element = canvas.Get();
    return element && element->HasNode() ? element->Node().GetComponent<engine::CanvasGroup>() : nullptr;
}

bool CanvasModal::IsInteractable() {
    engine::CanvasGroup* group = Group();
    // Touches are judged by blocksRaycasts, the same flag that SetInteractable writes.
    return !group || group->blocksRaycasts;
}

void CanvasModal::SetInteractable(bool value) {
    if (engine::CanvasGroup* group = Group()) {
        group->blocksRaycasts = value;
    } else {
        engine::Log::Warning(Object().Name() + " has no CanvasGroup to control it", Object().Name());
    }
}

void CanvasModal::Hide() {
    if (isHiding || !isHideable) return;
    onWillHide.Raise();
    // Touches are blocked for the length of the animation, while the screen is still visible. The
    // isHiding flag then makes further calls to Hide return at once.
    SetInteractable(false);
    isHiding = true;
    if (!TryAnimatedHide()) HideInstant();
}

bool CanvasModal::TryAnimatedHide() {
    engine::Component* provider = animationProvider.Get();
    // The assigned component comes first, then an animator on the object, then an animation
    // provider on it. With none of them, the caller destroys the screen without a delay.
    if (!provider) provider = Object().GetComponent<engine::Animator>();
    if (!provider)
        provider = dynamic_cast<engine::Component*>(Object().GetComponent<IModalAnimationProvider>());
    if (auto* animator = dynamic_cast<engine::Animator*>(provider)) {
        animator->SetTrigger("Hide");
        // The clips playing now: the hide's transition starts from them.
        float delay = 0;
        // The longest clip over all layers decides: lengths of 0.3 and 0.5 give 0.5 seconds. With
        // no clip playing the delay stays 0, which HideInstant raises to one frame.
        for (int layer = 0; layer < animator->LayerCount(); ++layer) {
            if (const engine::AnimationClip* clip = animator->CurrentClip(layer))
                delay = std::max(delay, clip->length);
        }
        HideInstant(delay);
        return true;
    }
    if (auto* animation = dynamic_cast<IModalAnimationProvider*>(provider)) {
        HideInstant(animation->Hide());
        return true;
    }
    return false;
}

void CanvasModal::HideInstant(double delay) {
    const double frame = GetWorld().Loop().GetTime().SmoothDelta();
    // At a frame of 0.02 and a delay of 0.5 the wait is 0.5 - 0.381966 * 0.02, about 0.492
    // seconds. The lower bound of one frame keeps a zero or very short delay from giving a
    // negative wait.
    DestroyAfterAsync(std::max(frame, delay - HideLead * frame), life.Token()).Forget();
}

void CanvasModal::HideInstant() {
    GetWorld().Destroy(Object());
}

engine::Task<> CanvasModal::DestroyAfterAsync(double seconds, engine::CancellationToken token) {
    // Unscaled time lets the hide finish while game time is slowed or paused. A cancelled wait
    // must not destroy the object again, hence the check of the result.
    const bool waited = co_await engine::Delay(seconds, engine::TimeKind::Unscaled, token).NoThrow();
    if (waited) HideInstant();
}

}  // namespace bw
