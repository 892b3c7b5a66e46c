#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

class CameraController;
class LocationView;
class ModuleId;

// The lesson "upgrade": it points at a room, opens the room's upgrade screen, leads the player to select
// one of its parts, makes that part's first upgrade free, waits for the purchase and leads the player out
// through the close button, with a speech before and after.
class Upgrade final : public Scenario {
public:
    const ModuleId* roomModule = nullptr;
    const ModuleId* upgradeModule = nullptr;
    engine::TemplateRef worldFingerTemplate;
    // Added to the room's ground centre to place the pointer over it.
    glm::vec3 worldFingerOffset{0, 0, 0};
    engine::TemplateRef canvasFingerTemplate;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "upgrade"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    engine::Handle<CameraController> camera;
    engine::Handle<LocationView> locationView;
    // The screens Prepare switched off, switched on again by the clean-up: after a relaunch nothing else
    // would show the HUD again.
    std::vector<engine::Handle<engine::SceneObject>> hiddenScreens;
};

}  // namespace bw
