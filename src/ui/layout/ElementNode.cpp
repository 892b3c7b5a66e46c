/*
 * Shortcuts from scene objects to the UI: nodes are reached through the object's UiElement, the
 * root through the world's services, and callers must handle nullptr from both.
 */
#include "ui/layout/ElementNode.h"

#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"

namespace bw {

engine::UiNode* ElementNode(const engine::Component& component) {
    return ElementNode(component.Object());
}

engine::UiNode* ElementNode(const engine::SceneObject& object) {
    engine::UiElement* element = engine::UiElement::Of(object);
    return element ? &element->Node() : nullptr;
}

engine::UiRoot* WorldUi(const engine::Component& component) {
    return component.GetWorld().Services().Find<engine::UiRoot>();
}

}  // namespace bw
