/*
 * Carries out finished researches on a location's modules. Apply takes the ended timer from the
 * shared ResearchTimers, saves the research and then upgrades, while UpgradeModule with a level
 * only syncs modules with what is already saved and touches neither timers nor slot.
 */
#include "logic/research/ResearchEntityControllers.h"

#include <vector>

#include "engine/di/Container.h"

namespace bw {

ModuleResearchController::ModuleResearchController(engine::Container& container)
    : ResearchEntityController(container.Resolve<ModuleResearchInfo>()),
      location(container.Resolve<LocationController>()),
      slot(container.Resolve<ResearchesSlot>()),
      timers(container.Resolve<ResearchTimers>()) {}

ModuleController* ModuleResearchController::Module() const {
    ModuleController* module = nullptr;
    return location.TryGet(info.Module(), module) ? module : nullptr;
}

void ModuleResearchController::Apply() {
    ModuleController* module = Module();
    // The module is tested first, so that a location without it leaves the ended entry for one
    // that holds it.
    if (!module || !timers.TryTake(info.Id())) return;
    slot.SaveResearch(info.Id());
    module->Upgrade();
}

void ModuleResearchController::UpgradeModule() {
    if (ModuleController* module = Module()) module->Upgrade();
}

void ModuleResearchController::UpgradeModule(int32_t level) {
    ModuleController* module = Module();
    if (module && module->LevelValue() < level) module->Upgrade();
}

TalentResearchController::TalentResearchController(engine::Container& container)
    : ResearchEntityController(container.Resolve<TalentResearchInfo>()),
      bonuses(container.Resolve<BonusesController>()),
      location(container.Resolve<LocationController>()),
      slot(container.Resolve<ResearchesSlot>()),
      timers(container.Resolve<ResearchTimers>()) {}

void TalentResearchController::Apply() {
    // The level is shared by the locations: one ending saves one level, wherever it is finished first.
    if (!timers.TryTake(info.Id())) return;
    slot.SaveResearch(info.Id());
    int32_t level = 0;
    // Read after saving, so this is the new level. Grades count from 0: level 3 grants the effects
    // of GetGrade(2).
    if (slot.TryGetResearchLevel(info.Id(), level)) {
        for (const Bonus* bonus : info.GetGrade(level - 1).afterEffects) bonuses.Activate(*bonus);
    }
    UpgradeModule();
}

void TalentResearchController::UpgradeModule() {
    const std::vector<ModuleController*>& modules = location.Get(info.UnlockModuleId());
    for (ModuleController* module : modules) {
        if (module) module->Upgrade();
    }
}

void TalentResearchController::UpgradeModule(int32_t level) {
    const std::vector<ModuleController*>& modules = location.Get(info.UnlockModuleId());
    for (ModuleController* module : modules) {
        // With level 2, a module at 0 is upgraded at i = 0, 1 and 2, and one at 2 only at i = 2,
        // if each Upgrade adds one level. A null module ends its loop at once.
        for (int32_t i = 0; module && i <= level; ++i) {
            if (module->LevelValue() <= i) module->Upgrade();
        }
    }
}

}  // namespace bw
