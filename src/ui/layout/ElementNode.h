#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiRoot.h"

namespace bw {

// The UI node of a scene component's object (through its UiElement or UiCanvas), or nullptr when the object
// has none; and the world's UI root, or nullptr.
engine::UiNode* ElementNode(const engine::Component& component);
engine::UiNode* ElementNode(const engine::SceneObject& object);
engine::UiRoot* WorldUi(const engine::Component& component);

}  // namespace bw
