/*
 * Draws a coloured strip with a centred label on a canvas of its own, which the destructor
 * destroys.
 */
#include "platform/ads/AdBanner.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace bw::platform {

AdBanner::AdBanner(engine::UiRoot& ui, const std::string& network, bool atBottom, float height)
    : root(&ui.AddCanvas("AdBanner", SortingOrder)) {
    engine::UiNode& strip = root->AddChild("AdBannerStrip");
    // One value serves both anchors and the pivot, so the strip lies against its edge and grows
    // inward: with height 50 it covers the lowest 50 units at the bottom, or the highest 50 at the
    // top.
    const float edge = atBottom ? 0.0f : 1.0f;
    strip.Rect().anchorMin = {0, edge};
    strip.Rect().anchorMax = {1, edge};
    strip.Rect().pivot = {0.5f, edge};
    // The anchors span the full width, so 0 adds nothing to it; vertically they coincide, so
    // `height` is the whole height.
    strip.Rect().sizeDelta = {0, height};
    strip.AddComponent<engine::Image>().color = engine::Color::FromBytes(240, 196, 64);
    engine::UiNode& labelNode = strip.AddChild("AdBannerLabel");
    labelNode.Rect().anchorMin = {0, 0};
    labelNode.Rect().anchorMax = {1, 1};
    labelNode.Rect().sizeDelta = {0, 0};
    auto& label = labelNode.AddComponent<engine::Text>();
    label.SetText("<color=#202020>Banner ad by " + network + "</color>");
    label.fontSize = 18;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
}

AdBanner::~AdBanner() {
    root->Destroy();
}

}  // namespace bw::platform
