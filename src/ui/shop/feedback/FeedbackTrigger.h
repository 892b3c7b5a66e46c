#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class FieldVisitor;
}
class UiButtonPlus;

// Buttons that ask the feedback controller for a review: its own view (under the controller's checks), or
// the store page.
class FeedbackTrigger final : public engine::Component {
public:
    engine::Handle<UiButtonPlus> reviewCustomButton;
    engine::Handle<UiButtonPlus> reviewNativeOrStorePageButton;

    void Fields(engine::FieldVisitor& v) override;
    void ShowReviewCustom();
    void ShowReviewNativeOrStorePage();

protected:
    void Start() override;

private:
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
