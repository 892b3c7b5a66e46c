#pragma once

#include <cstdint>

#include "data/modules/ModulesInfo.h"
#include "engine/core/Subscription.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/modules/ModuleController.h"

namespace bw {

// The countdown of one module's construction while builders work on it, driven by the frame time: each
// step lowers the module's remaining time by the frame time divided by the builders' rate (1 with fewer
// than two builders, else 1 - the table's rate per builder × builders); the first step after the
// constructions' bonus seconds change subtracts the bonus, divided by the same rate, in place of its frame.
// It stands in for the construction view of the location's scene.
class ModuleConstruction {
public:
    // The slowest-to-fastest bound of the rate: many builders speed a construction up twentyfold at most.
    static constexpr float MinRate = 0.05f;

    // All three must outlive the construction. Logs "Usable module '{0}' param '{1}' is not reachable"
    // when the module has no upgrade-duration param.
    ModuleConstruction(ModuleController& module, ConstructionsController& constructions,
                       const ModulesInfo& modulesInfo);

    const ModuleController& Module() const { return module; }
    void SetBuilders(int32_t count) { builders = count; }
    int32_t Builders() const { return builders; }
    float Rate() const;
    // One frame of `seconds`; nothing while no builder works or no countdown runs.
    void Step(float seconds);
    // 1 - remain / the upgrade duration; 0 without the duration param.
    float Progress();

private:
    ModuleController& module;
    const ModulesInfo& modulesInfo;
    int32_t builders = 0;
    float pendingBonus = 0;
    engine::Subscription bonusChanged;
};

}  // namespace bw
