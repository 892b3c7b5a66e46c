#pragma once

#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"
#include "ui/tutorial/ScopedService.h"

namespace bw {

class CameraController;
class LocationEventsController;
class LocationView;
class ModuleId;
class ModuleView;
class OffersUIController;
class RemoteBalanceKeysInfo;

// The lesson "hypnotherapy": once the location's hypnotherapy room is owned and its remote key allows
// it, the camera flies to the room under the cutscene overlay and three messages explain it while the
// game stands still. Offers and location events stay off from its first step to its clean-up.
class Hypnotherapy final : public Scenario {
public:
    static constexpr float FocusScaleRatio = 3.1415927f;
    static constexpr float ShowScaleRatio = 1.618034f;

    const ModuleId* specialModuleId = nullptr;
    // The remote key that switches the lesson's room on; blank: always on.
    std::string remoteBalanceKey;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "hypnotherapy"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    // True for a blank key or one the keys do not list; else whether its value reads as an integer above 0.
    bool IsActiveTargetModule() const;

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    engine::Handle<CameraController> camera;
    engine::Handle<LocationView> locationView;
    ScopedService<OffersUIController> offersUIController;
    ScopedService<LocationEventsController> locationEvents;
    ScopedService<RemoteBalanceKeysInfo> keys;
    engine::Handle<ModuleView> moduleView;
    // The screens the steps switched off, on again in the clean-up (also after the UI scope has gone).
    std::vector<engine::Handle<engine::SceneObject>> hiddenScreens;
};

}  // namespace bw
