/*
 * Adds three buttons to the gameplay test suite, which act on the FeedbackController instance or
 * build a debug view. Without a suite Start adds nothing, and a tap without a world or controller
 * does nothing.
 */
#include "ui/shop/debug/FeedbackCheats.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "foundation/SingletonUtility.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"
#include "ui/shop/debug/DebugFeedback.h"
#include "ui/shop/feedback/FeedbackBehaviour.h"
#include "ui/shop/feedback/FeedbackController.h"

namespace bw {

void FeedbackCheats::ShowDebugReview() {
    engine::World* world = SingletonUtility::World();
    if (!world) return;
    engine::SceneObject& view = world->CreateObject("DebugFeedback");
    // DebugFeedback answers its buttons through this component, so a view without it would ignore
    // both taps.
    view.AddComponent<FeedbackBehaviour>();
    view.AddComponent<DebugFeedback>();
}

void FeedbackCheats::Start() {
    auto* suite = KorvenitGameplayTestSuite::Instance();
    if (!suite) return;
    // The suite keeps the callbacks, so each one carries a reference to life and does nothing once
    // this object has gone. Actions are plain function pointers, so the lambdas passed here can
    // capture nothing.
    auto whileAlive = [alive = life.Ref()](void (*action)()) {
        return [alive, action] {
            if (alive.IsAlive()) action();
        };
    };
    suite->AddButton(Tab, "Show the debug review", whileAlive(&FeedbackCheats::ShowDebugReview));
    suite->AddButton(Tab, "Clear the cooldown", whileAlive([] {
                         if (FeedbackController* controller = FeedbackController::Instance())
                             controller->SetIsCooldown(false);
                     }));
    suite->AddButton(Tab, "Ask again", whileAlive([] {
                         if (FeedbackController* controller = FeedbackController::Instance())
                             controller->SetKeepShow(true);
                     }));
}

}  // namespace bw
