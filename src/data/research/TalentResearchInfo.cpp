/*
 * Answers questions about single levels of a talent from its grades, counting levels from 0.
 */
#include "data/research/TalentResearchInfo.h"

#include <algorithm>

namespace bw {

engine::TimeSpan TalentResearchInfo::GetDuration(int32_t level) const {
    if (level < 0 || level >= static_cast<int32_t>(grades.size())) return engine::TimeSpan::Zero();
    // A level without any before effect takes no time.
    const std::vector<ParamEffect>& before = grades[static_cast<size_t>(level)].beforeEffects;
    return before.empty() ? engine::TimeSpan::Zero() : engine::TimeSpan::FromSeconds(before.front().Value());
}

const ModuleDescriptor& TalentResearchInfo::UnlockModuleDescription() const {
    // The member is mutable so that this const getter can fill it once and return the same object
    // afterwards.
    if (!unlockModuleDescription) unlockModuleDescription.emplace(unlockModuleId, 0);
    return *unlockModuleDescription;
}

const TalentGrade& TalentResearchInfo::GetGrade(int32_t index) const {
    if (index < 0) return grades.front();
    // With three grades, index 5 gives min(5, 2) = 2.
    return grades[std::min(static_cast<size_t>(index), grades.size() - 1)];
}

}  // namespace bw
