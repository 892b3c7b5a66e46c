/*
 * Small stateless helpers for the routines: a readable name that works even for a body without a
 * unit, and a shorthand for world positions.
 */
#include "scene/units/RoutineParts.h"

#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"

namespace bw::routine_parts {

std::string UnitText(const UnitView& body) {
    return body.Unit() ? body.Unit()->Descriptor().ToString() : body.Object().Name();
}

glm::vec3 PositionOf(const engine::Component& component) {
    return component.Object().GetTransform().Position();
}

}  // namespace bw::routine_parts
