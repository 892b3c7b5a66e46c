#pragma once

#include "data/modules/DependentPremiumModulesInfo.h"
#include "data/modules/ModulesInfo.h"

namespace bw {

// What a premium module that is on does to the module records, per location of its table entry: its own
// after effects on the listed params take the listed values, and every grade of a dependent module that
// carries one of the listed params gains the running sum of the per-grade values (or the flat value at
// each such grade) on top of its authored value. Each routine logs its own failure and its caller goes on.
class PremiumModuleEffects {
public:
    static void ModifyModulesDependentOnPremiumModules(const ModuleId* premium,
                                                       const DependentPremiumModulesInfo& table,
                                                       const ModulesInfo& modules);

private:
    using Records = std::vector<std::shared_ptr<ModuleInfo>>;

    static void ModifyPremiumModules(const PremiumModuleLocationParamInfo& location, const Records& records);
    static void ModifyDependentModules(const DependModuleParamInfo& dependent, const Records& records);
    static const Records* Find(const ModulesInfo& modules, const LocationId* location,
                               const ModuleId* module);
};

}  // namespace bw
