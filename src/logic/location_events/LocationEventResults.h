#pragma once

#include <functional>
#include <vector>

#include "data/modules/ModuleDescriptor.h"

namespace bw {

class ModuleController;

// One module that a location event struck: the module it is shown on, the module whose submodules break,
// and the modules below which unit params are set and units are sent away (none for staff shortages).
class LocationEventConditionResultData {
public:
    LocationEventConditionResultData(ModuleDescriptor viewModuleDescriptor,
                                     ModuleController* subModuleModifyConsequenceModule,
                                     ModuleController* unitsModifyConsequenceModule,
                                     ModuleController* unitsDismissionConsequenceModule)
        : viewModuleDescriptor(viewModuleDescriptor),
          subModuleModifyConsequenceModule(subModuleModifyConsequenceModule),
          unitsModifyConsequenceModule(unitsModifyConsequenceModule),
          unitsDismissionConsequenceModule(unitsDismissionConsequenceModule) {}

    const ModuleDescriptor& ViewModuleDescriptor() const { return viewModuleDescriptor; }
    ModuleController* SubModuleModifyConsequenceModule() const { return subModuleModifyConsequenceModule; }
    ModuleController* UnitsModifyConsequenceModule() const { return unitsModifyConsequenceModule; }
    ModuleController* UnitsDismissionConsequenceModule() const { return unitsDismissionConsequenceModule; }

private:
    ModuleDescriptor viewModuleDescriptor;
    ModuleController* subModuleModifyConsequenceModule;
    ModuleController* unitsModifyConsequenceModule;
    ModuleController* unitsDismissionConsequenceModule;
};

// What remains to be done for one struck module once the player closes the event's message; the screens
// run the actions in order.
class ConsequenceResult {
public:
    using Action = std::function<void()>;

    const std::vector<Action>& AfterMessageClose() const { return afterMessageClose; }
    void AddActionAfterCloseMessage(Action action) { afterMessageClose.push_back(std::move(action)); }

private:
    std::vector<Action> afterMessageClose;
};

}  // namespace bw
