/*
 * Decides which modules a staff-shortage event strikes. The checks on staff, skins, guests,
 * candidates and the hiring record run first and end the call with no results; after them one
 * factor is worked out for the location and every candidate is drawn separately with it.
 */
#include "logic/location_events/StaffConditionsController.h"

#include <vector>

#include "logic/location_events/LocationEventModules.h"

namespace bw {

bool StaffConditionsController::TryGetIsPassed(const LocationEventConditionInfo& conditionInfo,
                                               Results& resultDatas) {
    resultDatas.reset();
    const auto* info = dynamic_cast<const LocationEventStaffConditionInfo*>(&conditionInfo);
    if (!info || info->Probability() <= 0) return false;
    const auto staff = static_cast<float>(units.Get(info->StaffId()).size());
    // With no staff at all the event stays off, so the shortage starts counting from one employee.
    if (staff < 1 || skins.GetGroupUnlockCount(info->StaffId()) > 1) return false;
    if (units.Get(info->GuestsId()).empty()) return false;
    const auto candidates = LocationEventModules::WithSubmodules(
        location, info->ConditionModule(),
        [](const ModuleController& sub) { return !LocationEventModules::IsDefault(sub); });
    if (candidates.empty()) return false;
    const auto records = unitsInfo.Get(location.Id(), info->StaffId());
    if (records.empty() || !records.front()) return false;

    const auto most = static_cast<float>(records.front()->AmountMax());
    const float half = most * 0.5f;
    // With a maximum of 10 the half is 5: five or more staff add nothing, while 4 or fewer get a
    // factor from the calculation.
    const float factor =
        staff >= half ? 0.0f : EventProbability::CalculateStaffFactor(staff, most, info->CoefficientMax());
    std::vector<LocationEventConditionResultData> results;
    for (ModuleController* candidate : candidates) {
        if (LocationEventModules::Draw(draw, info->Probability(), factor))
            results.emplace_back(candidate->Descriptor(), candidate, nullptr, nullptr);
    }
    if (results.empty()) return false;
    resultDatas = std::move(results);
    return true;
}

}  // namespace bw
