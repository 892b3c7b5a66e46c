#pragma once

#include <optional>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class SceneObject;
class UiElement;
}  // namespace engine

class CameraController;
class IModal;
class IModalsController;
class UiButtonPlus;
class UnitController;
class UnitView;
class UnitsController;
class UnitsGroup;
class UnitsView;

// The summary of one unit the player tapped: the camera follows the unit, a selection marker stands on it,
// and the step buttons replace the screen by the summary of the previous or next unit of `switchGroup` in
// screen order. The screen hides itself when its unit leaves the clinic.
class UnitSummaryModal final : public engine::Component, public engine::IInjectable {
public:
    // The unit is framed at this height of the screen without a panel.
    static constexpr float DefaultScreenCenter = 0.618034f;
    static constexpr float CameraScaleRatio = 3.1415927f;

    const UnitsGroup* switchGroup = nullptr;
    engine::Handle<engine::SceneObject> switchUI;
    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<UiButtonPlus> previousButton;
    engine::Handle<UiButtonPlus> nextButton;
    engine::TemplateRef unitSelectionTemplate;
    engine::Handle<engine::UiElement> panel;

    engine::SceneObject* SwitchUI() const { return switchUI.Get(); }
    UiButtonPlus* CloseButton() const { return closeButton.Get(); }
    bool DeferredReleaseCamera() const { return deferredReleaseCamera; }
    void SetDeferredReleaseCamera(bool value) { deferredReleaseCamera = value; }
    UnitView* Shown() const { return unitView.Get(); }
    engine::SceneObject* Selection() const { return unitSelection.Get(); }

    // Replaces the screen by the summary of the next (previous) unit; nothing without another one.
    void Switch(bool next);
    // Frames the unit above the panel and follows it.
    void UpdateCameraCenter();
    // The height of the screen, from the bottom, at which the unit is framed.
    float ScreenCenter() const;
    void ReleaseCamera();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnUnitPersisted(UnitController* unit, bool isPersistent);
    void BeforeHide();
    void AfterHide();
    void Hide();

    UnitsController* units = nullptr;
    engine::Handle<CameraController> camera;
    UnitsView* unitsView = nullptr;
    engine::Handle<UnitView> unitView;
    UnitController* unit = nullptr;
    IModalsController* modals = nullptr;
    engine::Handle<engine::SceneObject> unitSelection;
    bool deferredReleaseCamera = false;
    // Set by a step: the next screen keeps the camera.
    bool handingOver = false;
    bool framed = false;
    // Ended with the component, so that a screen destroyed with its scene leaves no listener on the units
    // controller, which lives in the location's scope.
    engine::Subscription persisted;
    engine::Subscription silentUnpersisted;
    engine::Subscription closeClick;
    engine::Subscription previousClick;
    engine::Subscription nextClick;
};

}  // namespace bw
