/*
 * Reports staff joining and leaving as Firebase events. Inject looks up the controllers, Start
 * subscribes to the units controller, and each handler filters the unit by its group before it
 * builds the event. The location's income is read at the moment of the event.
 */
#include "monetisation/analytics/UnitsStaffChangeAnalytics.h"

#include <algorithm>
#include <cmath>

#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/units/UnitsController.h"
#include "monetisation/analytics/GameAnalyticsController.h"

namespace bw {

void UnitsStaffChangeAnalytics::Fields(engine::FieldVisitor& v) {
    v("group", group);
    v("paramId", paramId);
}

void UnitsStaffChangeAnalytics::Inject(engine::Container& container) {
    unitsController = container.TryResolve<UnitsController>();
    analyticsController = container.TryResolve<GameAnalyticsController>();
    locationsController = container.TryResolve<LocationsController>();
}

void UnitsStaffChangeAnalytics::Start() {
    // Without units or analytics nothing is subscribed. A missing locations controller is allowed
    // and makes the income 0.
    if (!unitsController || !analyticsController) return;
    added = unitsController->OnUnitAdded.Subscribe([this](UnitController* unit) {
        if (!unit || !IsReported(*unit)) return;
        const ParamEffect* enter = nullptr;
        // The cost is the size of the soft-money enter effect: -200 is sent as 200, and a unit
        // without such an effect as 0.
        const double price = unit->Record().EnterEffects().TryGet(ParamIds::MoneySoft(), enter)
                                 ? std::abs(enter->Value())
                                 : 0.0;
        analyticsController->LogEventFirebase(
            "Employees_Add",
            {{"ID", JsonValue(unit->Record().Id() ? unit->Record().Id()->Name() : std::string())},
             {"Price", JsonValue(price)},
             {"Income", JsonValue(Income())}});
    });
    removed = unitsController->OnUnitRemoved.Subscribe([this](UnitController* unit) {
        if (!unit || !IsReported(*unit)) return;
        analyticsController->LogEventFirebase(
            "Employees_Remove",
            {{"ID", JsonValue(unit->Record().Id() ? unit->Record().Id()->Name() : std::string())},
             {"Income", JsonValue(Income())}});
    });
}

void UnitsStaffChangeAnalytics::OnDestroy() {
    added.Reset();
    removed.Reset();
}

bool UnitsStaffChangeAnalytics::IsReported(const UnitController& unit) const {
    // Groups are matched by pointer. A unit without a group is not reported, and an empty list
    // reports nobody.
    return unit.Group() && std::find(group.begin(), group.end(), unit.Group()) != group.end();
}

double UnitsStaffChangeAnalytics::Income() const {
    LocationController* current =
        locationsController ? locationsController->CurrentLocation().Value() : nullptr;
    IParam* param = nullptr;
    // Gives 0 when the param id, the current location or the param in its root is missing; `param`
    // is read only after TryGetParam has found it.
    return paramId && current && current->RootModule().TryGetParam(paramId, param) ? param->Value() : 0;
}

}  // namespace bw
