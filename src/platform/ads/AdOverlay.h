#pragma once

#include <functional>
#include <string>

#include "engine/core/Subscription.h"

namespace bw::engine {
class UiNode;
class UiRoot;
class Text;
}  // namespace bw::engine

namespace bw::platform {

// A full-screen ad as the player sees it: the network's creative over the whole screen, a countdown, and a
// close button once the countdown has ended.
class AdOverlay {
public:
    static constexpr int SortingOrder = 2000;

    AdOverlay(engine::UiRoot& ui, const std::string& network, bool rewarded, std::function<void()> onClose);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Shows the seconds left, whole seconds rounded up; at 0 the close button appears.
    void SetRemaining(double seconds);

private:
    engine::UiNode* root;
    engine::Text* countdown;
    engine::UiNode* closeButton;
    engine::Subscription click;
};

}  // namespace bw::platform
