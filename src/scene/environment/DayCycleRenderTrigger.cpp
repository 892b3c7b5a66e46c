/*
 * Writes one of two lists of renderer properties to the day-cycle controller found on a collider's
 * own object, choosing the list by whether the collider enters or leaves.
 */
#include "scene/environment/DayCycleRenderTrigger.h"

#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"

namespace bw {

void DayCycleRenderTrigger::Fields(engine::FieldVisitor& v) {
    v("EnterProperties", EnterProperties);
    v("ExitProperties", ExitProperties);
}

void DayCycleRenderTrigger::Set(engine::Collider& other, const std::vector<RendererProperty>& properties) {
    // Leaving can be part of destruction, so the object and then its controller are checked before
    // being written to.
    if (other.Object().IsDestroying()) return;
    auto* controller = other.Object().GetComponent<DayCycleRendererController>();
    if (!controller || controller->IsDestroying()) return;
    for (const RendererProperty& property : properties) controller->SetProperty(property);
}

}  // namespace bw
