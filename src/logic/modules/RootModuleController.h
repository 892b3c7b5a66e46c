#pragma once

#include <memory>
#include <string>

#include "data/locations/LocationId.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/IParamsContainer.h"
#include "logic/modules/ModuleController.h"

namespace bw {

// The top of a location's module tree and the owner of the location-wide params (soft money, its income,
// counters and capacities), through which the location's other controllers apply and withdraw effects.
// It has no parent, so its level stays 0: its first grade's before effects hold once it is initialised.
class RootModuleController final : public ModuleController, public IParamsContainer {
public:
    RootModuleController(ModulesInfo& modulesInfo, const ParamsInfo& paramsInfo, const LocationId* location,
                         LocationSlot& locationSlot, const RemoteEnabledModulesInfo* enabledModules,
                         const RemoteBalanceKeysInfo* keys);

    // The params table (the module record stays reachable as ModuleController::Info).
    const ParamsInfo& Info() const override { return paramsInfo; }
    // The id must not be present yet.
    void AddParam(std::unique_ptr<IParam> param) override;
    bool TryAddParam(const ParamId* id, double initialValue) override {
        return ModuleController::TryAddParam(id, initialValue);
    }
    bool TryGetParam(const ParamId* id, IParam*& param) override {
        return ModuleController::TryGetParam(id, param);
    }
    using ModuleController::TryGetParam;
    // A simple param moves by the effect (times a multiplier, plus an addition) within its range, whoever
    // the source; an accumulated one takes the source's contribution. A param the root lacks is warned about.
    void AddEffect(const std::string& sourceId, const ParamEffect& effect) override;
    // The inverse, without clamping; nothing for a param the root lacks.
    void RemoveEffect(const std::string& sourceId, const ParamEffect& effect) override;

private:
    const ParamsInfo& paramsInfo;
};

}  // namespace bw
