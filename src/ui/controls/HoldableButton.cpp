/*
 * Pressing starts a coroutine that raises OnClick repeatedly, and releasing or disabling cancels
 * it through its token. The coroutine gets its own copies of the button pointer and lifetime, so
 * it does not depend on the fields that OnDisable clears.
 */
#include "ui/controls/HoldableButton.h"

#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/layout/ElementNode.h"

namespace bw {
namespace {

// A delay of about 0.00024 s or less counts as none, and the first repeat comes without a wait.
constexpr float Threshold = 1.0f / 4096;

}  // namespace

void HoldableButton::Fields(engine::FieldVisitor& v) {
    v("Delay", delay);
    v("Period", period);
}

void HoldableButton::OnEnable() {
    engine::UiNode* node = ElementNode(*this);
    button = node ? node->GetComponent<ButtonPlus>() : nullptr;
    if (!button) {
        SetEnabled(false);
        return;
    }
    buttonLife = node->Life();
    pressed = button->OnPressed().Subscribe([this] { StartRepeating(); });
    released = button->OnReleased().Subscribe([this] { StopRepeating(); });
}

void HoldableButton::OnDisable() {
    pressed.Reset();
    released.Reset();
    StopRepeating();
    button = nullptr;
}

void HoldableButton::StartRepeating() {
    // Ends an earlier loop, so that two never click the same button together.
    StopRepeating();
    repeat = engine::CancellationSource();
    repeating = true;
    RepeatAsync(button, buttonLife, repeat.Token()).Forget();
}

void HoldableButton::StopRepeating() {
    if (!repeating) return;
    repeating = false;
    repeat.Cancel();
}

engine::Task<> HoldableButton::RepeatAsync(ButtonPlus* target, engine::LifetimeRef targetLife,
                                           engine::CancellationToken token) {
    if (delay > Threshold) {
        const bool waited = co_await engine::Delay(delay, engine::TimeKind::Realtime, token).NoThrow();
        if (!waited) co_return;
    }
    // Decided once per hold. With the default delay and period, clicks come at about 0.35, 0.475
    // and 0.6 s.
    const bool everyFrame = period < GetWorld().Loop().GetTime().SmoothDelta();
    while (targetLife.IsAlive()) {
        // While the button is not interactable the click is skipped but the loop goes on, so
        // repeating resumes if it becomes usable again.
        if (target->interactable) target->OnClick.Raise();
        bool waited = false;
        if (everyFrame) {
            waited = co_await engine::NextFrame(token).NoThrow();
        } else {
            waited = co_await engine::Delay(period, engine::TimeKind::Realtime, token).NoThrow();
        }
        if (!waited) co_return;
    }
}

}  // namespace bw
