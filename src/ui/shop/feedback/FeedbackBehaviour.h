#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/objects/Component.h"

namespace bw {

// A review view's link to the feedback controller: its buttons' operations, and at start the stored
// choice of being asked again, for a toggle that shows it.
class FeedbackBehaviour final : public engine::Component {
public:
    engine::Signal<bool> keepShowInitial;

    void KeepShow(bool show);
    void ShowReviewNativeOrStorePage();
    void ShowReviewStorePage();
    void SendReview(const std::string& message);
    void DestroySelf();

protected:
    void Start() override;
};

}  // namespace bw
