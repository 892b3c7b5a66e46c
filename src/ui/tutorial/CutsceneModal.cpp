/*
 * Offers a skip over a running cutscene and animates the overlay. Taps on the tap area reach
 * Click, which ignores them until WithSkip has stored an action; a single tap then shows the hint,
 * and a higher count runs the action and starts the background's fade. Update drives three
 * independent timers, for the hint, the background and the arrow, where a negative value means
 * idle. The hint counts game time, while the other two compare real-time stamps and so keep moving
 * when the game is stopped.
 */
#include "ui/tutorial/CutsceneModal.h"

#include <algorithm>

#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiElement.h"
#include "ui/modals/CanvasModal.h"
#include "ui/tutorial/PointerClicks.h"

namespace bw {

void CutsceneModal::Fields(engine::FieldVisitor& v) {
    v("fadeBackground", fadeBackground);
    v("fadeDuration", fadeDuration);
    v("skipButton", skipButton);
    v("minArrowRect", minArrowRect);
    v("infoView", infoView);
    v("delayFade", delayFade);
    v("durationFade", durationFade);
    v("minRotationVector", minRotationVector);
    v("minRotationDuration", minRotationDuration);
    v("tapArea", tapArea);
}

void CutsceneModal::Awake() {
    // The skip button takes no press of its own; the tap area's click count leads to the skip.
    if (engine::UiElement* button = skipButton.Get()) {
        if (auto* control = button->Node().GetComponent<engine::Selectable>()) control->interactable = false;
    }
    if (engine::UiElement* area = tapArea.Get())
        clicks = area->Widget<PointerClicks>().OnClicked.Connect([this](int count) { Click(count); });
}

void CutsceneModal::Start() {
    // The arrow starts from no turn and turns once by its vector, in real time.
    if (engine::UiElement* arrow = minArrowRect.Get()) {
        arrow->Node().Rect().localRotation = 0;
        arrowBase = 0;
        arrowStart = GetWorld().Loop().GetTime().RealtimeSinceStartup();
    }
}

void CutsceneModal::OnDestroy() {
    // The callback holds a raw this, so the connection must not outlive the component.
    clicks = {};
}

void CutsceneModal::SetAlpha(engine::UiElement* element, float alpha) {
    if (!element) return;
    element->Widget<engine::CanvasGroup>().alpha = alpha;
}

float CutsceneModal::HintAlpha() const {
    engine::UiElement* hint = infoView.Get();
    auto* group = hint ? hint->Node().GetComponent<engine::CanvasGroup>() : nullptr;
    // Without a canvas group nothing dims the element, so it counts as fully opaque.
    return group ? group->alpha : 1.0f;
}

float CutsceneModal::BackgroundAlpha() const {
    engine::UiElement* background = fadeBackground.Get();
    auto* group = background ? background->Node().GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha : 1.0f;
}

CutsceneModal& CutsceneModal::WithSkip(std::function<void()> action) {
    skipAction = std::move(action);
    // Stops a hint left from an earlier offer; otherwise Update would later write its alpha over
    // the 0 set here.
    infoTime = -1;
    SetAlpha(infoView.Get(), 0);
    return *this;
}

void CutsceneModal::Click(int count) {
    if (!skipAction) return;
    if (count > 1) {
        CallSkip();
    } else {
        ShowPrompt();
    }
}

void CutsceneModal::ShowPrompt() {
    SetAlpha(infoView.Get(), 1);
    infoTime = 0;
}

void CutsceneModal::CallSkip() {
    showStart = GetWorld().Loop().GetTime().RealtimeSinceStartup();
    // Cleared before the call: the action may end the cutscene, and a skip runs once per offer.
    std::function<void()> action = std::move(skipAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; HasSkip is
    // then false even inside the action.
    skipAction = nullptr;
    if (action) action();
}

void CutsceneModal::Update() {
    const engine::Time& time = GetWorld().Loop().GetTime();
    const double now = time.RealtimeSinceStartup();
    if (infoTime >= 0) {
        // The hint stays, then fades out, in game time.
        infoTime += time.Delta();
        // With a delay of 5 and a duration of 2, 6 seconds after the prompt fading is 1, share is
        // 0.5 and the alpha is 0.5; at 7 seconds the timer goes idle.
        const double fading = infoTime - delayFade;
        if (fading >= 0) {
            const double share = durationFade > 0 ? std::min(1.0, fading / durationFade) : 1.0;
            SetAlpha(infoView.Get(), static_cast<float>(1.0 - share));
            if (share >= 1) infoTime = -1;
        }
    }
    if (showStart >= 0) {
        // A duration of zero or less jumps straight to the end instead of dividing by it.
        const double share = fadeDuration > 0 ? std::min(1.0, (now - showStart) / fadeDuration) : 1.0;
        SetAlpha(fadeBackground.Get(), static_cast<float>(share));
        if (share >= 1) showStart = -1;
    }
    if (arrowStart >= 0) {
        engine::UiElement* arrow = minArrowRect.Get();
        const double share =
            minRotationDuration > 0 ? std::min(1.0, (now - arrowStart) / minRotationDuration) : 1.0;
        if (arrow) {
            // Computed from the base and the share rather than added up per frame, so uneven
            // frames leave no drift and the turn ends exactly at base plus z.
            arrow->Node().Rect().localRotation = arrowBase + minRotationVector.z * static_cast<float>(share);
            arrow->Node().SetLayoutDirty();
        }
        if (share >= 1 || !arrow) arrowStart = -1;
    }
}

void CutsceneModal::Dispose() {
    if (auto* modal = Object().GetComponent<CanvasModal>()) modal->Hide();
}

}  // namespace bw
