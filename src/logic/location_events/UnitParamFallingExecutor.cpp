/*
 * Writes a fixed param value to the units of a group that live at the struck module, either in the
 * module itself or in its owned submodules of the home kind.
 */
#include "logic/location_events/UnitParamFallingExecutor.h"

#include "logic/location_events/LocationEventModules.h"

namespace bw {

void UnitParamFallingExecutor::Apply(const LocationEventConsequenceInfo& consequenceInfo,
                                     const LocationEventConditionResultData& conditionResultData,
                                     ConsequenceResult&) {
    const auto* record = dynamic_cast<const LocationEventConsequencesParameterFallingInfo*>(&consequenceInfo);
    ModuleController* module = conditionResultData.UnitsModifyConsequenceModule();
    if (!record || !module) return;
    const UnitsController::Units group = units.Get(record->Group());
    UnitsController::Units affected;
    if (module->Info().Module() == record->HomeModule()) {
        if (!module->IsOwned()) return;
        affected = LocationEventModules::LivingIn(group, *module);
    } else {
        affected = LocationEventModules::LivingIn(
            group, LocationEventModules::OwnedSubmodules(*module, record->HomeModule()));
    }
    for (UnitController* unit : affected) {
        IParam* param = nullptr;
        // The value replaces the old one and is not subtracted from it: with a record value of
        // 0.2, units at 0.9 and at 0.1 both end at 0.2. Units without the param are passed over.
        if (unit->TryGetParam(record->ParamId(), param)) param->SetValue(record->Value());
    }
}

}  // namespace bw
