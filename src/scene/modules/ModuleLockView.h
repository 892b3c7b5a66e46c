#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/ITapHandler.h"

namespace bw {

class CameraController;
class LocalizeWorldText;
class LockedModule;

// The sign over a module that waits for others: its title names the module, its description the lockers
// still missing, one per line; a tap moves the camera to the first missing locker and gives the camera
// back once it is there.
class ModuleLockView final : public engine::Component,
                             public engine::IInjectable,
                             public engine::ITapHandler {
public:
    // Euler angles in degrees.
    glm::vec3 worldRotation{0.0f};
    // Each may be none.
    engine::Handle<LocalizeWorldText> title;
    engine::Handle<LocalizeWorldText> description;
    // The box around the sign's object that takes taps, in its own units.
    glm::vec3 tapSize{1.0f, 1.0f, 1.0f};

    LockedModule* Module() const { return lockedModule; }
    void RefreshDescription();

    engine::Bounds TapBounds() const override;
    void OnTap() override;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    LockedModule* lockedModule = nullptr;
    CameraController* camera = nullptr;
    engine::Subscription tapping;
};

// The world box of `size` (in the object's units) around an object's position.
engine::Bounds WorldBox(const engine::SceneObject& object, const glm::vec3& size);

}  // namespace bw
