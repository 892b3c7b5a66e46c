/*
 * Keeps a badge's missed count equal to the number of unit kinds in a group that have an owned
 * home module but no unit. Inject copies the location's list of kinds, Start subscribes to what
 * can change the answer, and the overloads of CheckUnits filter those events before the one
 * without arguments recounts from scratch.
 */
#include "ui/clinic/units/UnitsEmptyBadge.h"

#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsInfo.h"
#include "engine/di/Container.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"

namespace bw {

void UnitsEmptyBadge::Fields(engine::FieldVisitor& v) {
    Badge::Fields(v);
    v("group", group);
}

void UnitsEmptyBadge::Inject(engine::Container& container) {
    location = container.TryResolve<LocationController>();
    units = container.TryResolve<UnitsController>();
    const auto* info = container.TryResolve<UnitsInfo>();
    const UnitsInfo::Records* records = nullptr;
    // The list of shared pointers is copied, so the badge holds the infos itself. It stays empty
    // when the location has no records, and Start then subscribes to nothing.
    if (location && info && info->TryGet(location->Id(), records) && records) unitInfos = *records;
}

void UnitsEmptyBadge::Start() {
    Badge::Start();
    if (unitInfos.empty() || !units || !location) return;
    for (Event<UnitController*>* event : {&units->OnUnitAdded, &units->OnUnitRemoved}) {
        // CheckUnits is overloaded, so the cast picks which overload forms the listener's key.
        subscriptions.push_back(event->Subscribe(
            Listener<UnitController*>(ListenerKey::Of<static_cast<void (UnitsEmptyBadge::*)(UnitController*)>(
                                          &UnitsEmptyBadge::CheckUnits)>(this),
                                      Life(), [this](UnitController* unit) { CheckUnits(unit); })));
    }
    for (const std::shared_ptr<UnitInfo>& info : unitInfos) {
        if (!info || !info->HomeModuleId()) continue;
        for (ModuleController* module : location->Get(info->HomeModuleId())) {
            // Modules already owned need no listener: the overload for this event reacts only to a
            // module becoming owned.
            if (!module || module->IsOwned()) continue;
            subscriptions.push_back(module->Owned().OnChanged().Subscribe(Listener<const bool&>(
                ListenerKey::Of<static_cast<void (UnitsEmptyBadge::*)(bool)>(&UnitsEmptyBadge::CheckUnits)>(
                    this),
                Life(), [this](const bool& owned) { CheckUnits(owned); })));
        }
    }
    // Events report changes only, so the state at the start is counted here.
    CheckUnits();
}

void UnitsEmptyBadge::OnDestroy() {
    subscriptions.clear();
}

// The comparison is `<=` and not equality, so one badge can cover more than a single group.
// Without a group on either side nothing matches.
bool UnitsEmptyBadge::Watches(const UnitsGroup* unitGroup) const {
    return group && unitGroup && *unitGroup <= *group;
}

// One owned module of the home kind is enough. It uses `location` unchecked, so callers test it
// first.
bool UnitsEmptyBadge::OwnsHome(const UnitInfo& info) const {
    if (!info.HomeModuleId()) return false;
    for (const ModuleController* module : location->Get(info.HomeModuleId())) {
        if (module && module->IsOwned()) return true;
    }
    return false;
}

void UnitsEmptyBadge::CheckUnits(UnitController* unit) {
    if (unit && Watches(unit->Group())) CheckUnits();
}

void UnitsEmptyBadge::CheckUnits(bool owned) {
    if (owned) CheckUnits();
}

// With three watched kinds, one with a maximum of 0, one with an owned home and no units, and one
// with an owned home and two units, only the second counts and the result is 1.
void UnitsEmptyBadge::CheckUnits() {
    if (!units || !location) return;
    int missed = 0;
    for (const std::shared_ptr<UnitInfo>& info : unitInfos) {
        if (!info || info->AmountMax() <= 0 || !Watches(info->Group()) || !OwnsHome(*info)) continue;
        if (units->Get(info->Id()).empty()) ++missed;
    }
    SetMissed(missed);
}

}  // namespace bw
