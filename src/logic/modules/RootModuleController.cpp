/*
 * Specialises the module tree's top node, which also holds params handed to it from outside.
 * Unlike other nodes, it accepts effects on simple params: accumulated ones keep each effect under
 * its source, while a simple one has the effect worked into its value and reversed by arithmetic
 * on removal.
 */
#include "logic/modules/RootModuleController.h"

#include <stdexcept>

#include "data/params/ParamAccumulator.h"
#include "engine/log/Log.h"

namespace bw {

RootModuleController::RootModuleController(ModulesInfo& modulesInfo, const ParamsInfo& paramsInfo,
                                           const LocationId* location, LocationSlot& locationSlot,
                                           const RemoteEnabledModulesInfo* enabledModules,
                                           const RemoteBalanceKeysInfo* keys)
    : ModuleController(modulesInfo.GetRoot(location), paramsInfo, modulesInfo.ParamsContainerId(),
                       locationSlot, nullptr, ModuleDescriptor(ModuleIds::Root(), 0), 0, {}, enabledModules,
                       keys),
      paramsInfo(paramsInfo) {}

void RootModuleController::AddParam(std::unique_ptr<IParam> param) {
    const ParamId* id = param && param->Info() ? param->Info()->Id() : nullptr;
    IParam* present = nullptr;
    // AddOwnedParam would replace a param already held, so a duplicate is refused before ownership
    // passes on. A null param or one without a record ends up here too.
    if (!id || TryGetParam(id, present))
        throw std::invalid_argument("the root holds this param already or it has no id");
    // This path does not go through Persist, so the base class neither restores nor saves the
    // param.
    AddOwnedParam(std::move(param));
}

void RootModuleController::AddEffect(const std::string& sourceId, const ParamEffect& effect) {
    IParam* param = nullptr;
    if (!TryGetParam(effect.ParamId(), param)) {
        engine::Log::Warning("Param " + effect.ToString() + " from '" + sourceId + "' is not applied",
                             ToString());
        return;
    }
    if (auto* accumulator = dynamic_cast<ParamAccumulator*>(param)) {
        if (effect.IsMultiplier()) {
            accumulator->Multiply(sourceId, effect.Value());
        } else {
            accumulator->Add(sourceId, effect.Value());
        }
        return;
    }
    // A simple param remembers no sources, so the same effect added twice counts twice. With a
    // range up to 100, 80 plus 30 is held to 100.
    double value = effect.IsMultiplier() ? param->Value() * effect.Value() : param->Value() + effect.Value();
    if (param->Info()) value = param->Info()->Range().Clamp(value);
    param->SetValue(value);
}

void RootModuleController::RemoveEffect(const std::string& sourceId, const ParamEffect& effect) {
    IParam* param = nullptr;
    if (!TryGetParam(effect.ParamId(), param)) return;
    if (auto* accumulator = dynamic_cast<ParamAccumulator*>(param)) {
        if (effect.IsMultiplier()) {
            accumulator->UnMultiply(sourceId);
        } else {
            accumulator->UnAdd(sourceId);
        }
        return;
    }
    // A multiplier of 0 cannot be undone: dividing by it would leave the param without a number.
    if (effect.IsMultiplier() && effect.Value() == 0) {
        engine::Log::Warning("Param " + effect.ToString() + " from '" + sourceId + "' cannot be withdrawn",
                             ToString());
        return;
    }
    // Not clamped: withdrawing an effect that was clamped does not give back the value before it.
    param->SetValue(effect.IsMultiplier() ? param->Value() / effect.Value()
                                          : param->Value() - effect.Value());
}

}  // namespace bw
