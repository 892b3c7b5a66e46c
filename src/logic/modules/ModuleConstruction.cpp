/*
 * Lowers a module's remaining upgrade time frame by frame and reports how far it has come. Step
 * does the counting, with Rate turning the builders into a divisor, and writes into the module's
 * own reactive value; when the time runs out, the module raises its level itself. A bonus arrives
 * through the subscription and waits in pendingBonus for Step.
 */
#include "logic/modules/ModuleConstruction.h"

#include <algorithm>

#include "data/params/ParamIds.h"
#include "engine/log/Log.h"

namespace bw {

ModuleConstruction::ModuleConstruction(ModuleController& module, ConstructionsController& constructions,
                                       const ModulesInfo& modulesInfo)
    : module(module), modulesInfo(modulesInfo) {
    IParam* duration = nullptr;
    if (!module.TryGetUpgradeDuration(duration)) {
        const ParamId* id = ParamIds::UpgradeDuration();
        engine::Log::Error("Usable module '" + module.SourceId() + "' param '" +
                           (id ? id->Name() : std::string()) + "' is not reachable");
    }
    bonusChanged = constructions.BonusSeconds().OnChanged().Subscribe([this](const float& seconds) {
        if (builders > 0) pendingBonus = seconds;
    });
}

float ModuleConstruction::Rate() const {
    if (builders < 2) return 1.0f;
    // With a table rate of 0.1 and 3 builders this gives 0.7, so a frame of 0.07 s takes 0.1 s
    // off.
    return std::max(1.0f - modulesInfo.AdditionalConstructorRate() * static_cast<float>(builders), MinRate);
}

void ModuleConstruction::Step(float seconds) {
    if (builders <= 0) return;
    ReactiveValue<float>& remain = module.UpgradeDurationRemain();
    if (remain.Value() <= 0) {
        // A bonus left over here is dropped, so it cannot shorten the next upgrade.
        pendingBonus = 0;
        return;
    }
    // The frame that takes the bonus counts the bonus alone: the bonus already stands for the time away.
    const float taken = pendingBonus > 0 ? pendingBonus : seconds;
    const float lowered = remain.Value() - taken / Rate();
    pendingBonus = 0;
    remain.SetValue(std::max(lowered, 0.0f));
}

float ModuleConstruction::Progress() {
    IParam* duration = nullptr;
    if (!module.TryGetUpgradeDuration(duration) || duration->Value() <= 0) return 0;
    return 1.0f - module.UpgradeDurationRemain().Value() / static_cast<float>(duration->Value());
}

}  // namespace bw
