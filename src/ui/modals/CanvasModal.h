#pragma once

#include <optional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"
#include "ui/modals/IModal.h"

namespace bw {

namespace engine {
class CanvasGroup;
class UiCanvas;
}  // namespace engine

template <class TModal>
class ModalsController;

// What makes a scene object a screen: it joins the modal stack when it starts, knows from the stack
// whether another screen covers it, takes its canvas order from its stack position, hides once (with the
// hide animation of its animator or animation provider, else at once) and, destroyed, leaves the stack and
// reports that it is hidden. Every screen template carries one on its root, beside a UiCanvas.
class CanvasModal final : public engine::Component, public IModal, public engine::IInjectable {
public:
    // The share of a smoothed frame by which the destruction comes before the hide animation's end.
    static constexpr double HideLead = 0.381966;

    // The animator or IModalAnimationProvider component that plays the hide; empty: the object's own.
    engine::Handle<engine::Component> animationProvider;
    bool isReusable = false;
    // The canvas keeps its own order whatever the stack says.
    bool globalDrawOrder = false;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    engine::SceneObject& SceneObject() const override { return Object(); }
    int DrawOrder() const override;
    void SetDrawOrder(int order) override;
    bool IsReusable() const override { return isReusable; }
    void SetReusable(bool value) { isReusable = value; }
    void ListenHidden(Listener<> action) override { onHiddenEvent.AddListener(std::move(action)); }
    void ForgetHidden(ListenerKey action) override { onHiddenEvent.RemoveListener(action); }
    void ListenWillHide(Listener<> action) override { onWillHide.AddListener(std::move(action)); }
    void ForgetWillHide(ListenerKey action) override { onWillHide.RemoveListener(action); }
    void Hide() override;
    engine::LifetimeRef Life() const override { return Component::Life(); }

    // The canvas group of the screen's node (from its UiCanvasGroup), or nullptr.
    engine::CanvasGroup* Group();
    // Whether the screen takes touches; true without a group.
    bool IsInteractable();
    void SetInteractable(bool value);
    engine::UiCanvas* Canvas() const { return canvas.Get(); }
    bool IsHideable() const { return isHideable; }
    void SetHideable(bool value) { isHideable = value; }
    bool IsHiding() const { return isHiding; }
    // Raised with true when another screen comes above this one and false when it is the top again.
    Event<bool>& OnObscured() { return onObscured; }
    Event<>& OnWillHide() { return onWillHide; }
    Event<>& OnHidden() { return onHidden; }
    bool WasObscured() const { return wasObscured.value_or(false); }

    // Destroys the screen about `delay` unscaled seconds from now, a fraction of a frame early.
    void HideInstant(double delay);
    // Destroys the screen at the end of this frame.
    void HideInstant();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateStack(const std::vector<CanvasModal*>& stack);
    bool TryAnimatedHide();
    engine::Task<> DestroyAfterAsync(double seconds, engine::CancellationToken token);
    ModalsController<CanvasModal>* LiveController() const;

    engine::Handle<engine::UiCanvas> canvas;
    ModalsController<CanvasModal>* controller = nullptr;
    engine::LifetimeRef controllerLife;
    engine::Subscription stackSubscription;
    engine::CancellationSource life;
    Event<bool> onObscured;
    Event<> onWillHide;
    Event<> onHidden;
    Event<> onHiddenEvent;
    std::optional<bool> wasObscured;
    bool isHideable = true;
    bool isHiding = false;
};

}  // namespace bw
