#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "data/modules/StyleInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/kit/KitWorld.h"

namespace bw::test {

// Colours equal but for the rounding of a tween's last step.
inline bool SameColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

// The UI kit's world with the shared look: a style whose show takes 0.2 s and hide 0.1 s, and elements
// that carry an image.
struct WidgetWorld : KitWorld {
    std::shared_ptr<StyleInfo> style = [] {
        auto made = std::make_shared<StyleInfo>();
        made->durationShow = 0.2f;
        made->durationHide = 0.1f;
        return made;
    }();
    engine::SceneObject& canvas = Canvas();

    engine::SceneObject& Shown(engine::SceneObject& parent, const std::string& name, glm::vec2 position,
                               glm::vec2 size, engine::Color color = engine::Color::White()) {
        engine::SceneObject& object = Element(parent, name, position, size);
        NodeOf(object).AddComponent<engine::Image>().color = color;
        return object;
    }
    static engine::Image& ImageOf(engine::SceneObject& object) {
        return *NodeOf(object).GetComponent<engine::Image>();
    }
};

}  // namespace bw::test
