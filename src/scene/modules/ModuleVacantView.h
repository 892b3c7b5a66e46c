#pragma once

#include <glm/vec3.hpp>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class LocalizeWorldText;

// The root of a vacant sign: once its scope gives it the module view it names the module, stands at its
// authored world rotation and keeps a mirrored module from mirroring its text.
class ModuleVacantView final : public engine::Component, public engine::IInjectable {
public:
    // Euler angles in degrees.
    glm::vec3 worldRotation{0.0f};
    // May be none.
    engine::Handle<LocalizeWorldText> moduleNameLabel;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;
};

// Sets an object's local scale per axis to 1 where its world scale is 0 or more, else to -1, so that a sign
// under a mirrored object reads the right way round.
void Unmirror(engine::SceneObject& object);
// Sets an object's world rotation from Euler angles in degrees.
void SetWorldEuler(engine::SceneObject& object, const glm::vec3& degrees);

}  // namespace bw
