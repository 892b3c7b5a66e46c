#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/economy/Bonus.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamEffect.h"
#include "data/research/IResearchInfo.h"
#include "data/research/ResearchCommonInfo.h"

namespace bw {

// One level of a talent: its study time (the first before effect, in seconds), its price as the talents
// screen reads it (the grading effects) and the bonuses its completion grants.
struct TalentGrade {
    std::vector<ParamEffect> beforeEffects;
    std::vector<ParamEffect> gradingEffects;
    std::vector<const Bonus*> afterEffects;
};

// A talent: a study of several levels, each with its own time, price and bonuses, that upgrades the
// modules of one kind.
class TalentResearchInfo final : public IResearchInfo {
public:
    TalentResearchInfo(const ResearchId* research, const ResearchGroup* group, const ModuleId* unlockModule,
                       std::vector<TalentGrade> grades, std::vector<const ResearchId*> dependents)
        : researchId(research),
          group(group),
          unlockModuleId(unlockModule),
          grades(std::move(grades)),
          dependents(std::move(dependents)) {}

    const ResearchGroup* Group() const override { return group; }
    const ResearchId* Id() const override { return researchId; }
    engine::TimeSpan Duration() const override { return GetDuration(0); }
    // Zero outside the grades.
    engine::TimeSpan GetDuration(int32_t level) const override;

    const ModuleId* UnlockModuleId() const { return unlockModuleId; }
    // (unlock module, 0), made on the first read.
    const ModuleDescriptor& UnlockModuleDescription() const;
    const std::vector<TalentGrade>& Grades() const { return grades; }
    // Grade 0 below 0, the last one beyond the end; the talent has at least one grade.
    const TalentGrade& GetGrade(int32_t index) const;
    const std::vector<const ResearchId*>& Dependents() const { return dependents; }
    const ResearchTalentCommonInfo* Common() const { return common; }
    void SetCommon(const ResearchTalentCommonInfo* value) { common = value; }
    std::string Icon() const { return common ? common->Preview() : std::string(); }

private:
    const ResearchId* researchId;
    const ResearchGroup* group;
    const ModuleId* unlockModuleId;
    mutable std::optional<ModuleDescriptor> unlockModuleDescription;
    std::vector<TalentGrade> grades;
    std::vector<const ResearchId*> dependents;
    const ResearchTalentCommonInfo* common = nullptr;
};

}  // namespace bw
