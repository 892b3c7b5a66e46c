#pragma once

#include "engine/di/IStartable.h"
#include "engine/objects/Lifetime.h"

namespace bw {

// The "Feedback" tab of development builds: shows the debug review view, clears the feedback's cooldown,
// and lets the player be asked again.
class FeedbackCheats final : public engine::IStartable {
public:
    static constexpr int Row = 1003;
    static constexpr const char* Tab = "Feedback";

    void Start() override;
    // A review view of its own over the screen (a DebugFeedback beside its FeedbackBehaviour).
    static void ShowDebugReview();

private:
    engine::Lifetime life;
};

}  // namespace bw
