/*
 * Start works in a fixed order: the capacity maxima, then the saved or the initial units, then the
 * subscriptions to unbought homes, and the location clock last, so the clock drives no unit while
 * the population is still being set up. Units are made through UnitsController, whose private
 * members are used here as a friend. The location slot carries the state from one start to the
 * next: the unit keys, the flag that picks the branch, and the names of the kinds already given.
 */
#include "logic/units/UnitsPopulation.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "logic/units/UnitsController.h"

namespace bw {
namespace {

constexpr const char* LogContext = "UnitsController";

}  // namespace

UnitsPopulation::UnitsPopulation(UnitsController& units, UnitsLocation location, UnitsInfo& info)
    : units(units), location(location), info(info) {}

void UnitsPopulation::Start() {
    units.groupParams.AddLastGradeCapacities(location.modules.RootModule());
    if (location.slot.IsInitialUnitsGiven) {
        Restore();
    } else {
        GiveInitial();
    }
    AwaitHomes();
    units.clock = units.schedule.OnTimeChanged.Subscribe(
        [this](const engine::TimeSpan& elapsed) { units.Update(elapsed); });
}

void UnitsPopulation::Restore() {
    LocationSlot& slot = location.slot;
    // The keys are copied because a persisted Add saves into the same slot while the loop runs.
    const std::vector<std::string> keys(slot.Units.Keys().begin(), slot.Units.Keys().end());
    std::vector<std::string> deleted;
    for (const std::string& key : keys) {
        const UnitDescriptor descriptor(key);
        std::shared_ptr<UnitInfo> record;
        std::string reason;
        if (!descriptor.IsValid()) {
            reason = "is no unit";
        } else if (!info.TryGet(location.id, descriptor.Id(), record)) {
            reason = "has no record at the location";
        } else if (units.GetCapacityRest(*record) < 1) {
            // Restored units use up the rest as the loop goes: with 2 free places and 3 saved
            // units of a kind, the third key ends here.
            reason = "is beyond the capacity";
        } else if (!units.TryRetainIndex(descriptor)) {
            // This test stands last because its success takes the index; a unit refused for
            // another reason leaves its index free.
            reason = "has an index already taken";
        } else {
            units.Add(descriptor, true);
            continue;
        }
        engine::Log::Info(
            std::string(LogContext) + ": the saved unit " + key + " " + reason + " and is deleted",
            location.id->Name());
        deleted.push_back(key);
    }
    for (const std::string& key : deleted) slot.Units.Remove(key);
}

void UnitsPopulation::GiveInitial() {
    const UnitsInfo::Records* records = nullptr;
    // Without records the flag stays unset, so the next start tries the initial units again.
    if (!info.TryGet(location.id, records)) return;
    for (const auto& record : *records) {
        if (record->AmountInitial() <= 0) continue;
        ModuleController* home = units.GetHome(*record);
        if (!home) {
            engine::Log::Warning(std::string(LogContext) + ": " + record->Id()->Name() +
                                     " has initial units but the location has no home for them",
                                 location.id->Name());
        } else if (home->IsOwned()) {
            // A home not yet owned is passed over silently; its kind stays unrecorded, which is
            // how AwaitHomes finds it.
            Give(*record);
        }
    }
    location.slot.IsInitialUnitsGiven = true;
    location.slot.SetDirty();
}

void UnitsPopulation::AwaitHomes() {
    const UnitsInfo::Records* records = nullptr;
    if (!info.TryGet(location.id, records)) return;
    for (const auto& shared : *records) {
        const UnitInfo* record = shared.get();
        if (record->AmountInitial() <= 0 || IsGiven(*record)) continue;
        ModuleController* home = units.GetHome(*record);
        if (!home || home->IsOwned()) continue;
        // The callback keeps an index, not a reference, since a later push_back may move the
        // subscriptions.
        const size_t slot = homes.size();
        homes.push_back(home->Owned().OnChanged().Subscribe([this, slot, shared](const bool&) {
            homes[slot].Reset();
            if (!IsGiven(*shared)) Give(*shared);
        }));
    }
}

void UnitsPopulation::Give(const UnitInfo& record) {
    // The kind is recorded once, before its units are made: an initial amount of 3 gives one name
    // and three Adds.
    std::vector<std::string>& given = location.slot.givenInitialUnits;
    given.push_back(record.Id()->Name());
    location.slot.SetDirty();
    for (int32_t i = 0; i < record.AmountInitial(); ++i) units.Add(record.Id(), true);
}

bool UnitsPopulation::IsGiven(const UnitInfo& record) const {
    const std::vector<std::string>& given = location.slot.givenInitialUnits;
    return std::find(given.begin(), given.end(), record.Id()->Name()) != given.end();
}

}  // namespace bw
