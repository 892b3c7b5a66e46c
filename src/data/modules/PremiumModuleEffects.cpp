/*
 * Applies a premium module's table entry to the module records by changing the after effects of
 * their grades in place. For each location in the entry, the premium module's own records are
 * changed first and then those of the modules that depend on it. The table of modules is passed as
 * const, yet the records behind its shared pointers do change, so everyone holding them sees the
 * new values. Params are matched by id pointer, and a grade without a matching after effect is
 * left alone.
 */
#include "data/modules/PremiumModuleEffects.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"

namespace bw {
namespace {

constexpr std::string_view Context = "RemoteBalanceUpdateController";

// Has to be called from inside a catch block, since std::current_exception yields the exception
// only while it is being handled. Its text replaces {0} in the format.
void LogFailure(const char* format) {
    engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                           format, engine::Log::ExceptionText(std::current_exception())),
                       Context);
}

// The grade's after effect on the param, as a grade's lookup finds it: the first one.
ParamEffect* AfterEffectOn(ModuleGrade& grade, const ParamId* param) {
    // Returns a pointer into the grade's own effects, so updating through it changes the record.
    // Further effects on the same param are not reached.
    for (ParamEffect& effect : grade.MutableAfterEffects()) {
        if (effect.ParamId() == param) return &effect;
    }
    return nullptr;
}

}  // namespace

void PremiumModuleEffects::ModifyModulesDependentOnPremiumModules(const ModuleId* premium,
                                                                  const DependentPremiumModulesInfo& table,
                                                                  const ModulesInfo& modules) {
    try {
        const PremiumModuleDependentInfo* dependent = nullptr;
        if (!table.TryGet(premium, dependent)) return;
        for (const PremiumModuleLocationParamInfo& location : dependent->LocationInfos()) {
            const Records* own = Find(modules, location.LocationId(), premium);
            // A location where the premium module has no records is skipped whole, its dependent
            // modules included.
            if (!own) continue;
            // Failures inside this call are caught there, so the dependent modules are still
            // handled afterwards.
            ModifyPremiumModules(location, *own);
            for (const DependModuleParamInfo& gaining : location.DependModuleParamInfos()) {
                if (const Records* records = Find(modules, location.LocationId(), gaining.ModuleId())) {
                    ModifyDependentModules(gaining, *records);
                }
            }
        }
    } catch (...) {
        LogFailure("ModifyModulesDependentOnPremiumModules {0}");
    }
}

void PremiumModuleEffects::ModifyPremiumModules(const PremiumModuleLocationParamInfo& location,
                                                const Records& records) {
    try {
        for (const ModuleParamInfo& param : location.PremiumModuleParamInfos()) {
            for (const auto& record : records) {
                for (ModuleGrade& grade : record->MutableGrades()) {
                    if (ParamEffect* effect = AfterEffectOn(grade, param.ParamId())) {
                        // The listed value replaces the old one and is the same for all grades
                        // that carry the param.
                        effect->UpdateValue(param.Value(), false);
                    }
                }
            }
        }
    } catch (...) {
        LogFailure("ModifyPremiumModules {0}");
    }
}

void PremiumModuleEffects::ModifyDependentModules(const DependModuleParamInfo& dependent,
                                                  const Records& records) {
    // Changes made before an exception stay in the records, as nothing is rolled back.
    try {
        for (const GradingModuleParamInfo& param : dependent.ParamsInfos()) {
            for (const auto& record : records) {
                // The sum starts again for each record, so instances of the same kind don't add to
                // one another.
                double sum = 0;
                std::vector<ModuleGrade>& grades = record->MutableGrades();
                for (size_t i = 0; i < grades.size(); ++i) {
                    ParamEffect* effect = AfterEffectOn(grades[i], param.ParamId());
                    // A grade without the effect adds nothing to the sum, so its per-grade value
                    // is lost to later grades too. With values 1, 2, 3 the gains are 1, 3, 6; if
                    // the second grade lacks the effect, the third gains 1 + 3 = 4.
                    if (!effect) continue;
                    if (param.GradesValues().empty()) {
                        effect->UpdateValue(effect->Value() + param.Value(), false);
                    } else {
                        sum += param.GetLvlParamValue(static_cast<int>(i));
                        effect->UpdateValue(effect->Value() + sum, false);
                    }
                }
            }
        }
    } catch (...) {
        LogFailure("ModifyDependentModules {0}");
    }
}

// Gives nullptr alike for an unknown location, an unknown kind and an empty list. The result
// points into the index of modules and must not be kept past its next rebuild.
const PremiumModuleEffects::Records* PremiumModuleEffects::Find(const ModulesInfo& modules,
                                                                const LocationId* location,
                                                                const ModuleId* module) {
    const ModulesInfo::KindLists* lists = nullptr;
    if (!modules.TryGet(location, lists)) return nullptr;
    const auto found = lists->find(module);
    return found != lists->end() && !found->second.empty() ? &found->second : nullptr;
}

}  // namespace bw
