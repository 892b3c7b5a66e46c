/*
 * Shows which lockers a module still waits for and turns a tap into a camera move to one of them.
 * The sign gets its LockedModule by injection and reads the lockers from it each time, keeping no
 * list of its own. It takes taps only while enabled, and its owner calls RefreshDescription when
 * ownership changes.
 */
#include "scene/modules/ModuleLockView.h"

#include <glm/common.hpp>
#include <string>

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/world/WorldTaps.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizeText.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/ModuleView.h"
#include "scene/modules/LockedModule.h"
#include "scene/modules/ModuleVacantView.h"

namespace bw {

// Half the scaled size goes to each side, and the absolute value keeps a mirrored scale from
// giving negative extents: size 2 at scale -3 gives 3. The object's rotation is not applied.
engine::Bounds WorldBox(const engine::SceneObject& object, const glm::vec3& size) {
    const engine::Transform& transform = object.GetTransform();
    return {transform.Position(), glm::abs(size * transform.LossyScale()) * 0.5f};
}

void ModuleLockView::Fields(engine::FieldVisitor& v) {
    v("worldRotation", worldRotation);
    v("title", title);
    v("description", description);
    v("tapSize", tapSize);
}

void ModuleLockView::Inject(engine::Container& container) {
    // Resolves to the module that registers itself in the container when it makes this sign.
    lockedModule = container.TryResolve<LockedModule>();
    camera = container.TryResolve<CameraController>();
}

void ModuleLockView::OnEnable() {
    if (auto* taps = GetWorld().Services().Find<engine::WorldTaps>()) tapping = taps->Add(*this);
}

void ModuleLockView::OnDisable() {
    tapping.Reset();
}

void ModuleLockView::Start() {
    SetWorldEuler(Object(), worldRotation);
    ModuleView* view = lockedModule ? lockedModule->View() : nullptr;
    if (LocalizeWorldText* text = title.Get(); text && view && view->Module())
        text->SetID(view->Module()->Info().LocalizationNameId());
    RefreshDescription();
}

void ModuleLockView::RefreshDescription() {
    LocalizeWorldText* text = description.Get();
    if (!text || !lockedModule) return;
    std::string names;
    for (ModuleView* locker : lockedModule->LockerModules()) {
        if (locker->IsOwned() || !locker->Module()) continue;
        // The break goes before every name but the first, so two lockers give two lines and no
        // empty one at the end.
        if (!names.empty()) names += "\r\n";
        names += Localizator::Get(locker->Module()->Info().LocalizationNameId());
    }
    text->SetArgument(0, names);
}

engine::Bounds ModuleLockView::TapBounds() const {
    return WorldBox(Object(), tapSize);
}

void ModuleLockView::OnTap() {
    if (!lockedModule || !camera) return;
    for (ModuleView* locker : lockedModule->LockerModules()) {
        if (locker->IsOwned()) continue;
        // The callback runs after the move, when the camera or this sign may be gone, so it holds
        // a handle to the camera and nothing of the sign.
        engine::Handle<CameraController> focused(camera);
        camera->SetTarget(locker->Object(), locker->Object(), std::nullopt, 1.0f, [focused] {
            if (CameraController* at = focused.Get()) at->SetFree(false, false);
        });
        return;
    }
}

}  // namespace bw
