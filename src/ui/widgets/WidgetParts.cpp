#include "ui/widgets/WidgetParts.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/tween/TweenManager.h"
#include "ui/layout/ElementNode.h"

namespace bw {

engine::UiNode* WidgetNode(const engine::Component& component, const std::string& path) {
    if (path.empty()) return ElementNode(component);
    const engine::SceneObject* object = component.Object().Find(path);
    return object ? ElementNode(*object) : nullptr;
}

engine::TweenManager* WidgetTweens(const engine::Component& component) {
    return component.GetWorld().Services().Find<engine::TweenManager>();
}

}  // namespace bw
