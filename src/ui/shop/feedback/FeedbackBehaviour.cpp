/*
 * Forwards a review view's requests to the FeedbackController instance, looked up anew on each
 * call; without one the request is dropped.
 */
#include "ui/shop/feedback/FeedbackBehaviour.h"

#include "engine/objects/World.h"
#include "ui/shop/feedback/FeedbackController.h"

namespace bw {

void FeedbackBehaviour::Start() {
    // Raised once, from Start, so a listener has to be connected before then to hear the stored
    // choice.
    if (FeedbackController* controller = FeedbackController::Instance())
        keepShowInitial.Raise(controller->KeepShow());
}

void FeedbackBehaviour::KeepShow(bool show) {
    if (FeedbackController* controller = FeedbackController::Instance()) controller->SetKeepShow(show);
}

void FeedbackBehaviour::ShowReviewNativeOrStorePage() {
    if (FeedbackController* controller = FeedbackController::Instance())
        controller->ShowReviewNativeOrStorePage();
}

void FeedbackBehaviour::ShowReviewStorePage() {
    if (FeedbackController* controller = FeedbackController::Instance()) controller->ShowStorePage();
}

void FeedbackBehaviour::SendReview(const std::string& message) {
    if (FeedbackController* controller = FeedbackController::Instance()) controller->SendReview(message);
}

void FeedbackBehaviour::DestroySelf() {
    // Destroys the whole object with its other components, not just this one.
    GetWorld().Destroy(Object());
}

}  // namespace bw
