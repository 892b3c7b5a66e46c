/*
 * Gives a unit a randomly drawn profile and keeps it until the unit is removed. Spawn filters the
 * location's rows by the permitted ids and the unit's group, draws one and has its traits built by
 * MakeTrait; Despawn takes the profile away again. Both are driven by the unit manager's events.
 * AllowProfile and SetResearch only edit the sets Spawn reads, so they affect later spawns and
 * leave profiles already given as they are.
 */
#include "logic/units/ProfilesController.h"

#include <vector>

#include "engine/log/Log.h"
#include "foundation/ExtensionsList.h"

namespace bw {

ProfilesController::ProfilesController(const LocationId* location, const ProfilesInfo& info,
                                       const RemoteBalanceKeysInfo& keys,
                                       Event<engine::TimeSpan>& locationClock, IIntentWisher& intents,
                                       IManager<UnitController>& units)
    : locationId(location), info(info), keys(keys), locationClock(locationClock), intents(intents) {
    for (UnitController* unit : units.Managed()) Spawn(*unit);
    unitAdded = units.OnAdded().Subscribe([this](UnitController* unit) {
        if (unit) Spawn(*unit);
    });
    unitRemoved = units.OnRemoved().Subscribe([this](UnitController* unit) {
        if (unit) Despawn(*unit);
    });
}

void ProfilesController::AllowProfile(const ProfileId* profile, bool isAllowed) {
    if (isAllowed) {
        allowedProfiles.insert(profile);
    } else {
        allowedProfiles.erase(profile);
    }
}

void ProfilesController::SetResearch(const ProfileId* profile, const IProfileResearch& research) {
    if (research.IsBuiltModule()) {
        researchBuiltCompleteProfiles.insert(profile);
    } else {
        researchBuiltCompleteProfiles.erase(profile);
    }
}

ProfileController* ProfilesController::Spawn(const IProfileUnit& unit) {
    // A unit has at most one profile. Without this call the emplace below would leave the old
    // entry in place and drop the new profile.
    Despawn(unit);
    // The remote key picks which set applies; the two are not combined.
    const auto& allowed = keys.LocationOpenType() > 0 ? researchBuiltCompleteProfiles : allowedProfiles;
    std::vector<const ProfileInfo*> kept;
    for (const ProfileInfo& row : info.GetProfileInfos(locationId)) {
        if (allowed.contains(row.Id()) && IsWithin(unit.Group(), row.Group())) kept.push_back(&row);
    }
    if (kept.empty()) return nullptr;
    const ProfileInfo* row = ExtensionsList::GetRandom(kept);
    // The maker captures the unit by reference and may run again when a trait redraws the others,
    // so the unit must outlive its profile.
    auto profile = std::make_unique<ProfileController>(
        *row, [this, &unit](const TraitId* trait, ProfileController& owner) {
            return MakeTrait(trait, owner, unit);
        });
    // Filled before OnAdded, so listeners meet a profile that has its traits.
    profile->AddTraits(row->EnumerateTraitIds(true));
    ProfileController& added = *profiles.emplace(&unit, std::move(profile)).first->second;
    OnAdded.Raise(added);
    return &added;
}

void ProfilesController::Despawn(const IProfileUnit& unit) {
    const auto found = profiles.find(&unit);
    if (found == profiles.end()) return;
    // The profile and its traits (and their clocks) end once the listeners have seen it go.
    std::unique_ptr<ProfileController> removed = std::move(found->second);
    // Out of the map before the event, so TryGet finds nothing while listeners handle the removal.
    profiles.erase(found);
    OnRemoved.Raise(*removed);
}

bool ProfilesController::TryGet(const IProfileUnit& unit, ProfileController*& profile) const {
    const auto found = profiles.find(&unit);
    profile = found != profiles.end() ? found->second.get() : nullptr;
    return profile != nullptr;
}

std::unique_ptr<ITraitController> ProfilesController::MakeTrait(const TraitId* trait,
                                                                ProfileController& profile,
                                                                const IProfileUnit& unit) {
    const ITraitInfo* record = nullptr;
    // An id without a record still yields a trait, one whose Info is null;
    // ChangeTraitController::Change checks for that.
    if (!info.TryGet(trait, record)) return std::make_unique<TraitController>(nullptr);
    if (const auto* change = dynamic_cast<const ChangeTraitInfo*>(record)) {
        return std::make_unique<ChangeTraitController>(*change, profile, locationClock);
    }
    if (const auto* periodic = dynamic_cast<const PeriodicIntentTraitInfo*>(record)) {
        return std::make_unique<PeriodicIntentTraitController>(*periodic, locationClock, intents, unit);
    }
    if (dynamic_cast<const TraitInfo*>(record)) return std::make_unique<TraitController>(record);
    engine::Log::Error("No trait controller serves " + record->Id()->Name(), info.AssetPath());
    return nullptr;
}

}  // namespace bw
