/*
 * Names a vacant sign after its module, undoes mirroring and turns the sign to its authored world
 * rotation, all at injection and only when a module view is found. The two free functions work on
 * any scene object.
 */
#include "scene/modules/ModuleVacantView.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/VectorField.h"
#include "framework/localization/LocalizeText.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"

namespace bw {

// Only the signs of the world scale are used, so the size still follows the parents. With a parent
// scale of -2 on x and an own scale of 1, the world x is -2, the local x becomes -1 and the world
// x ends at 2.
void Unmirror(engine::SceneObject& object) {
    engine::Transform& transform = object.GetTransform();
    const glm::vec3 world = transform.LossyScale();
    transform.SetLocalScale(
        {world.x >= 0 ? 1.0f : -1.0f, world.y >= 0 ? 1.0f : -1.0f, world.z >= 0 ? 1.0f : -1.0f});
}

// glm builds the quaternion from radians, turning about x first, then y, then z.
void SetWorldEuler(engine::SceneObject& object, const glm::vec3& degrees) {
    object.GetTransform().SetRotation(glm::quat(glm::radians(degrees)));
}

void ModuleVacantView::Fields(engine::FieldVisitor& v) {
    v("worldRotation", worldRotation);
    v("moduleNameLabel", moduleNameLabel);
}

void ModuleVacantView::Inject(engine::Container& container) {
    auto* view = container.TryResolve<ModuleView>();
    if (!view) return;
    ModuleController* module = view->Module();
    if (LocalizeWorldText* label = moduleNameLabel.Get(); label && module)
        label->SetID(module->Info().LocalizationNameId());
    Unmirror(Object());
    SetWorldEuler(Object(), worldRotation);
}

}  // namespace bw
