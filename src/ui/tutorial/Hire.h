#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

class CameraController;
class LocationView;
class ModuleId;
class UnitId;
class UnitsController;
class UnitsStaffModal;

// The lesson "hire": it points at the HUD's staff button, and on the staff screen it makes one kind's
// hire free, points at that hire unless the clinic has one of the kind already, keeps every other hire
// and every dismissal off, and leads the player out through the close button, with speech before and
// after. It shows the HUD again that the lessons before it switched off.
class Hire final : public Scenario {
public:
    // Below the HUD's object: hidden from the HUD's first showing until the lesson ends.
    std::vector<std::string> hudHidePaths;
    // Non-interactive while the steps run.
    std::vector<std::string> hudDisablePaths;
    const UnitId* unitToHire = nullptr;
    const ModuleId* cameraFocusModule = nullptr;
    // The button that opens the staff screen.
    std::string hudShowHireButtonPath;
    engine::TemplateRef canvasFingerTemplate;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "hire"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    // Until the staff screen opens: the pointer on the staff button and the scene's taps held back.
    engine::Task<> OpenStaffScreenAsync(engine::CancellationToken token);
    // The free hire of the taught kind, the others locked.
    engine::Task<> HireAsync(UnitsStaffModal& screen, engine::CancellationToken token);

    engine::Handle<CameraController> camera;
    engine::Handle<LocationView> locationView;
    UnitsController* units = nullptr;
    engine::Handle<CanvasModal> hudModal;
    // The staff screen once shown, as its frame and as its own component.
    engine::Handle<CanvasModal> modal;
    engine::Handle<UnitsStaffModal> staffModal;
};

}  // namespace bw
