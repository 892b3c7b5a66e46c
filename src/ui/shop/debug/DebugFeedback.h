#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

// A review view of development builds, drawn over the whole screen by the debug overlay while it is
// active: a plea for a review and two buttons, never to be asked again or to rate, which answer through
// the object's FeedbackBehaviour and end the view.
class DebugFeedback final : public engine::Component {
public:
    // "Please, review our <b>{product}\n{company}</b> will carefully put it into /dev/null".
    static std::string Label();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();
    void NeverAsk();
    void Rate();

    engine::Subscription drawer;
};

}  // namespace bw
