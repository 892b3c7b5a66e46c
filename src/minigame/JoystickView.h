#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw::engine {
class RectTransform;
class SceneObject;
class UiElement;
class UiNode;
}  // namespace bw::engine

namespace bw::minigame {

class InputController;

// The on-screen stick of the drag: shown while a drag is active (`rootFrame`), its base put under the point
// where the drag began (inside `area`, the base's parent, which stays laid out) and its knob following the
// pointer within the base's half-size ellipse; hidden, the base goes back to its place and the knob to the
// base's centre.
class JoystickView final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::SceneObject> rootFrame;
    engine::Handle<engine::UiElement> area;
    engine::Handle<engine::UiElement> background;
    engine::Handle<engine::UiElement> joystick;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Where the base's anchored position is measured from and its size, in the area's units, from its rect
    // fields alone: the area is laid out while the stick is hidden, the base is not.
    struct Placement {
        glm::vec2 reference;
        glm::vec2 size;
    };
    static Placement BasePlacement(const engine::UiNode& areaNode, const engine::RectTransform& base);
    void OnActive(bool active);
    void OnPosition(glm::vec2 screen);
    // The screen point in the node's own rectangle units (y up).
    glm::vec2 ToLayout(const engine::UiNode& node, glm::vec2 screen) const;

    InputController* inputController = nullptr;
    glm::vec2 backgroundStartPosition{0, 0};
    engine::Subscription active;
    engine::Subscription position;
};

}  // namespace bw::minigame
