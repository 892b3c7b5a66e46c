/*
 * Looks through the module's running actions on every call and keeps no result, so the answer
 * holds only for that moment.
 */
#include "ui/clinic/UsageRequireUnit.h"

#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroups.h"
#include "logic/units/UnitController.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"

namespace bw {

void UsageRequireUnit::Fields(engine::FieldVisitor& v) {
    v("requiredActorsGroup", requiredActorsGroup);
}

bool UsageRequireUnit::IsRequireUsageUnit() const {
    auto* usable = Object().GetComponent<UsableModule>();
    if (!usable || !requiredActorsGroup) return false;
    for (Usage* usage : usable->RunningActions()) {
        // Actors that are not unit views give null here and are passed over, as are units without
        // a group.
        auto* body = dynamic_cast<UnitView*>(&usage->ActorView());
        UnitController* unit = body ? body->Unit() : nullptr;
        if (unit && unit->Group() && *unit->Group() <= *requiredActorsGroup) return true;
    }
    return false;
}

}  // namespace bw
