#pragma once

#include <optional>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "ui/clinic/events/ResearchedTalentsUI.h"

namespace bw {

namespace engine {
class UiImage;
}  // namespace engine

class CameraController;
class IModalsController;
class UiLocalizeText;

// The new-talent pop-up: the talent's icon, name, description and the value of its next grade's first
// bonus, with the camera on the talent's module; a second later the module's new level pops in and the
// continue button, which closes the pop-up, appears. A talent without a module view, or whose view has no
// effect for that level, shows the button at once and leaves the camera. The HUD hides while it shows.
class NewTalentModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiLocalizeText> talentLabel;
    engine::Handle<UiLocalizeText> talentNameDescription;
    engine::Handle<UiLocalizeText> talentDescription;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::SceneObject> button;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowDescription();
    bool CanPlayEffect() const;
    engine::Task<> EffectAsync(engine::CancellationToken token);
    void ShowButton();

    // The camera, while its scene is there: a pop-up still open goes with the scene.
    CameraController* Camera() const { return cameraLife.IsAlive() ? cameraController : nullptr; }

    CameraController* cameraController = nullptr;
    engine::LifetimeRef cameraLife;
    IModalsController* modals = nullptr;
    // A copy of the argument: the argument's scope may end before the pop-up's own end.
    std::optional<ResearchTalentInfo> info;
    engine::SceneObject* hudObject = nullptr;
    engine::LifetimeRef hudLife;
    bool focused = false;
    engine::CancellationSource effect;
    engine::Subscription click;
};

}  // namespace bw
