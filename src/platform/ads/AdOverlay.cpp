/*
 * Builds a full-screen ad from UI nodes on its own canvas: a backdrop, a creative with a title, a
 * countdown and a close button that starts hidden. The owner drives it by calling SetRemaining
 * with the time left, and a tap on the button comes back through the onClose callback. The canvas
 * lives exactly as long as this object.
 */
#include "platform/ads/AdOverlay.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "platform/UiNodes.h"

namespace bw::platform {
AdOverlay::AdOverlay(engine::UiRoot& ui, const std::string& network, bool rewarded,
                     std::function<void()> onClose)
    : root(&ui.AddCanvas("AdOverlay", SortingOrder)) {
    // The backdrop takes every tap, so the game under the ad cannot be played while it shows.
    root->AddComponent<engine::Image>().color = engine::Color::FromBytes(12, 12, 18);
    engine::UiNode& creative = Area(*root, "AdCreative", {0.1f, 0.3f}, {0.9f, 0.7f});
    creative.AddComponent<engine::Image>().color = engine::Color::FromBytes(58, 96, 170);
    Label(Area(creative, "AdTitle", {0.05f, 0.2f}, {0.95f, 0.8f}),
          (rewarded ? "Rewarded ad by " : "Ad by ") + network, 26);
    countdown = &Label(Area(*root, "AdCountdown", {0.7f, 0.9f}, {0.95f, 0.98f}), "", 22);
    closeButton = &Area(*root, "AdCloseButton", {0.84f, 0.9f}, {0.97f, 0.98f});
    auto& face = closeButton->AddComponent<engine::Image>();
    face.color = engine::Color::FromBytes(235, 235, 240);
    auto& button = closeButton->AddComponent<engine::Button>();
    button.targetGraphic = &face;
    Label(Area(*closeButton, "AdCloseLabel", {0, 0}, {1, 1}), "<color=#202020>X</color>", 24);
    closeButton->SetActive(false);
    click = button.OnClick.Connect(std::move(onClose));
}

// The click subscription is dropped before the canvas goes, so onClose cannot be reached through a
// button that is being torn down.
AdOverlay::~AdOverlay() {
    click.Reset();
    root->Destroy();
}

// With 4.2 seconds left the text is 5, with 0.3 it is 1; at 0 or below the text empties and the
// button shows.
void AdOverlay::SetRemaining(double seconds) {
    const bool done = seconds <= 0;
    countdown->SetText(done ? "" : std::to_string(static_cast<int>(std::ceil(seconds))));
    closeButton->SetActive(done);
}

}  // namespace bw::platform
