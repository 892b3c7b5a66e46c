#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"

namespace bw::platform {

// A node placed by fractions of its parent, y up.
inline engine::UiNode& Area(engine::UiNode& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
    engine::UiNode& node = parent.AddChild(name);
    node.Rect().anchorMin = min;
    node.Rect().anchorMax = max;
    node.Rect().sizeDelta = {0, 0};
    return node;
}

// A centred text that lets taps through.
inline engine::Text& Label(engine::UiNode& node, const std::string& text, int size) {
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

}  // namespace bw::platform
