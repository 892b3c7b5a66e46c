/*
 * Works out at which counts a row's traits are reached and decides which updates a research
 * accepts. A running research stores changes and raises its event after storing them, while the
 * complete and unavailable ones throw std::logic_error, so callers must know which kind they hold
 * before updating.
 */
#include "logic/profiles/ProfileResearch.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bw {

IProfileResearch::TraitSteps IProfileResearch::TraitStages(const ProfileInfo& row) {
    std::vector<const TraitId*> distinct;
    for (const TraitId* trait : row.EnumerateTraitIds(false)) {
        // A repeated trait must not take a stage of its own, as the number of stages sets the
        // step.
        if (std::ranges::find(distinct, trait) == distinct.end()) distinct.push_back(trait);
    }
    TraitSteps steps;
    if (distinct.empty()) return steps;
    // Subtracted in 64 bits, since a negative minimum and a large maximum can exceed 32.
    const int64_t span =
        static_cast<int64_t>(row.RangePatientsDischarged().max) - row.RangePatientsDischarged().min;
    const auto count = static_cast<int64_t>(distinct.size());
    const int64_t step = span / count;
    // The first stage takes the remainder of the division: 5 to 12 over two traits has span 7 and
    // step 3, giving 4 and 7.
    int64_t stage = span - step * (count - 1);
    for (const TraitId* trait : distinct) {
        steps[trait] = static_cast<int32_t>(stage);
        stage += step;
    }
    return steps;
}

void ProfileResearchProgress::SetModuleStatus(bool isBuilt) {
    if (isBuilt == isBuiltModule) return;
    isBuiltModule = isBuilt;
    onUpdate.Raise();
}

void ProfileResearchProgress::UpdateUnitProgress(double progressValue, int32_t patientsNumbers) {
    // Below 1 the progress may also fall; once full it stays.
    if (progressValue == progress || progress >= 1) return;
    patientsNumbersDischarged = patientsNumbers;
    progress = std::min(progressValue, 1.0);
    onUpdate.Raise();
}

void ProfileResearchComplete::SetModuleStatus(bool) {
    throw std::logic_error("A complete research has no module status to set");
}

void ProfileResearchComplete::UpdateUnitProgress(double, int32_t) {
    throw std::logic_error("A complete research has no progress to update");
}

const IProfileResearch::TraitSteps& ProfileResearchUnavailable::TraitsResearchSteps() const {
    throw std::logic_error("An unavailable research has no trait stages");
}

Event<>& ProfileResearchUnavailable::OnUpdate() {
    throw std::logic_error("An unavailable research has no updates");
}

void ProfileResearchUnavailable::SetModuleStatus(bool) {
    throw std::logic_error("An unavailable research has no module status to set");
}

void ProfileResearchUnavailable::UpdateUnitProgress(double, int32_t) {
    throw std::logic_error("An unavailable research has no progress to update");
}

}  // namespace bw
