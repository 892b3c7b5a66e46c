/*
 * Sets up a location's root params, switches its activity and applies the remote starting balance.
 * The constructor adds the params last, because the root they go to belongs to the already built
 * module tree.
 */
#include "logic/locations/LocationController.h"

#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamIds.h"

namespace bw {

LocationController::LocationController(std::shared_ptr<LocationInfo> info, LocationSlot& slot,
                                       const Tables& tables, TimeController& time,
                                       engine::ApplicationEvents& application)
    : info(std::move(info)),
      slot(slot),
      absence(slot.Absence(), time, application),
      modules(this->info->Id(), slot, tables.modules, tables.params, tables.enabledModules, tables.keys) {
    AddRootParams(tables.locations, tables.params);
}

void LocationController::AddRootParams(const LocationsInfo& locations, const ParamsInfo& params) {
    RootModuleController& root = RootModule();
    for (const ParamId* id : locations.RootParamIds()) {
        const bool isMoney = id == ParamIds::MoneySoft();
        root.TryAddParam(id, isMoney ? info->MoneySoftInitial() : 0);
        const ParamInfo* record = nullptr;
        // An id without a record keeps its own param but gets no generator or capacity.
        if (!params.TryGet(id, record)) continue;
        const ParamId* linked = nullptr;
        if (record->TryGet(LinkedParamPurpose::Generator, linked))
            root.TryAddParam(linked, isMoney ? info->MoneySoftBaseIncome() : 0);
        if (record->TryGet(LinkedParamPurpose::Capacity, linked)) root.TryAddParam(linked, 0);
    }
}

void LocationController::SetActive(bool value) {
    // Listeners of the first event still see the old presence through IsActive, and those of the
    // second see the new one.
    onWillActivate.Raise(value);
    absence.SetPresence(value);
    onActivated.Raise(value);
}

void LocationController::UpdateInitialBalance(double value) {
    IParam* money = nullptr;
    if (!RootModule().TryGetParam(ParamIds::MoneySoft(), money)) {
        RootModule().TryAddParam(ParamIds::MoneySoft(), value);
        return;
    }
    // A balance of 0 counts as valid: -1 is overwritten, while 0 and 50 stay.
    if (money->Value() < 0) money->SetValue(value);
}

}  // namespace bw
