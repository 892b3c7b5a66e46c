/*
 * Connects two optional buttons to the FeedbackController at Start. The controller is looked up at
 * each tap, so it need not exist when the buttons are bound, and a tap without one does nothing.
 */
#include "ui/shop/feedback/FeedbackTrigger.h"

#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/shop/feedback/FeedbackController.h"

namespace bw {

void FeedbackTrigger::Fields(engine::FieldVisitor& v) {
    v("reviewCustomButton", reviewCustomButton);
    v("reviewNativeOrStorePageButton", reviewNativeOrStorePageButton);
}

void FeedbackTrigger::Start() {
    auto bind = [this](const engine::Handle<UiButtonPlus>& handle, void (FeedbackTrigger::*click)()) {
        UiButtonPlus* component = handle.Get();
        // A handle that is unset, or whose widget is not there, is skipped. The callback holds
        // this, so its subscription is kept in the component.
        if (ButtonPlus* button = component ? component->Get() : nullptr)
            subscriptions.push_back(button->OnClick.Connect([this, click] { (this->*click)(); }));
    };
    bind(reviewCustomButton, &FeedbackTrigger::ShowReviewCustom);
    bind(reviewNativeOrStorePageButton, &FeedbackTrigger::ShowReviewNativeOrStorePage);
}

void FeedbackTrigger::ShowReviewCustom() {
    if (FeedbackController* controller = FeedbackController::Instance()) controller->ShowReviewCustom(false);
}

void FeedbackTrigger::ShowReviewNativeOrStorePage() {
    if (FeedbackController* controller = FeedbackController::Instance())
        controller->ShowReviewNativeOrStorePage();
}

}  // namespace bw
