/*
 * Keeps unit kinds by name in a persisted list and turns the names back into ids when asked.
 */
#include "data/units/UnitsSlot.h"

#include <algorithm>

namespace bw {

bool UnitsSlot::IsPresented(const UnitId* id) const {
    return id && std::find(presentedUnits.begin(), presentedUnits.end(), id->Name()) != presentedUnits.end();
}

bool UnitsSlot::SetPresented(const UnitId* id) {
    // A null or already listed kind changes nothing, so the slot is not marked for it.
    if (!id || IsPresented(id)) return false;
    presentedUnits.push_back(id->Name());
    SetDirty();
    return true;
}

std::vector<const UnitId*> UnitsSlot::GetPresentedUnitIds() const {
    std::vector<const UnitId*> ids;
    for (const std::string& name : presentedUnits) {
        const UnitId* id = nullptr;
        if (UnitIds::TryGet(name, id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace bw
