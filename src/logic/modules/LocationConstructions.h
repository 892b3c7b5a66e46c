#pragma once

#include <memory>
#include <set>
#include <vector>

#include "data/modules/ModulesInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/ITickable.h"
#include "engine/loop/Time.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/modules/LocationModules.h"
#include "logic/modules/ModuleConstruction.h"

namespace bw {

// Counts down the constructions of one location every frame by the frame time, standing in for the
// construction views of its scene: once the location's modules are registered, every module with an
// upgrade-duration param gets its countdown, worked by one builder, except while a construction view of
// the scene counts that module down itself with the builders who work there.
class LocationConstructions final : public engine::ITickable {
public:
    LocationConstructions(LocationModules& modules, ConstructionsController& constructions,
                          const ModulesInfo& modulesInfo, const engine::Time& time);

    void Tick() override;
    // The module's countdown is the scene's until the subscription ends; the subscription must not
    // outlive this stand-in (the scene's scope is a child of the location's).
    [[nodiscard]] engine::Subscription Yield(const ModuleController& module);
    const std::vector<std::unique_ptr<ModuleConstruction>>& Constructions() const { return constructions; }

private:
    void Create();

    LocationModules& modules;
    ConstructionsController& constructionsController;
    const ModulesInfo& modulesInfo;
    const engine::Time& time;
    std::vector<std::unique_ptr<ModuleConstruction>> constructions;
    std::multiset<const ModuleController*> yielded;
    engine::Subscription registrationFinished;
};

}  // namespace bw
