#pragma once

#include <cstdint>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class CameraController;
class CompletedModulesInfo;
class IModalsController;
class ModuleView;
class UiButtonPlus;
class UiLocalizeText;

// The new-building pop-up: each new room in turn, its name with the camera on it; the close button moves
// on to the next room and hides the screen after the last. The HUD hides while it shows, and the camera
// settles on the last room shown when it closes. Without a HUD on the stack it shows nothing.
class NewBuildingPopupModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiLocalizeText> nameBuildingText;
    engine::Handle<UiButtonPlus> closeButton;

    // The index of the room shown, from 0.
    int32_t Counter() const { return counter; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowModule(int32_t index);
    void Next();

    // The camera, while its scene is there: a pop-up still open goes with the scene.
    CameraController* Camera() const { return cameraLife.IsAlive() ? cameraController : nullptr; }

    CameraController* cameraController = nullptr;
    engine::LifetimeRef cameraLife;
    const CompletedModulesInfo* completedModules = nullptr;
    IModalsController* modals = nullptr;
    engine::SceneObject* hudObject = nullptr;
    engine::LifetimeRef hudLife;
    int32_t counter = 0;
    ModuleView* view = nullptr;
    engine::LifetimeRef viewLife;
    engine::Subscription click;
};

}  // namespace bw
