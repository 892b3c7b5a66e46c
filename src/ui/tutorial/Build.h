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
class ModuleView;

// The lesson "build": it shows the player a room not built yet, opens its construction screen with the
// build made free, points at the build button and then at the close button, and speaks before and after.
class Build final : public Scenario {
public:
    // Below the HUD's object: the controls that stay non-interactive while the lesson runs.
    std::vector<std::string> hudDisablePaths;
    const ModuleId* roomModule = nullptr;
    // The highest index of a room of that kind that the lesson may choose.
    int roomModuleIndex = 3;
    engine::TemplateRef worldFingerTemplate;
    engine::TemplateRef canvasFingerTemplate;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "build"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    // The first room of the kind, in the location view's order, that is not owned and whose index is at
    // most roomModuleIndex; nullptr when there is none.
    ModuleView* ChooseRoom() const;

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    engine::Handle<CameraController> camera;
    engine::Handle<LocationView> locationView;
    engine::Handle<CanvasModal> hudModal;
};

}  // namespace bw
