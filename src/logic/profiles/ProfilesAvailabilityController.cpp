/*
 * Keeps a state for each common profile and a research object beside it. Every re-evaluation goes
 * through UpdateProfilesState, which takes ownership from the slot and otherwise lets Check find
 * the offering location, feed the research and choose the state. Construction has a fixed order:
 * grants, revocations, complete researches, subscriptions, first evaluation. Events raised during
 * construction come before anyone can subscribe, so users must first read the two maps, then
 * listen.
 */
#include "logic/profiles/ProfilesAvailabilityController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <set>

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"

namespace bw {

ProfilesAvailabilityController::ProfilesAvailabilityController(const ProfilesInfo& info, ProfilesSlot& slot,
                                                               IProfileLocations& locations,
                                                               const RemoteBalanceKeysInfo& keys)
    : info(info), slot(slot), locations(locations), keys(keys) {
    const LocationId* current = locations.CurrentLocation();
    // Grants come before the revocation below: a profile granted here is marked as owned for good
    // and so survives it.
    Enter(current);
    if (IsPermanentMode()) {
        const auto& firstEntries = info.GetUniqueLocationProfiles(current);
        for (const ProfileId* profile : slot.OwnedProfileIds()) {
            const bool firstHere = std::ranges::any_of(
                firstEntries, [profile](const ProfileInfo* row) { return row->Id() == profile; });
            if (firstHere && !slot.IsPermanentOwned(*profile)) slot.UnOwned(*profile);
        }
    }
    // Runs after the revocation on purpose. A revoked profile goes through Check, which updates
    // its research, and a complete research answers such an update by throwing.
    for (const ProfileId* profile : slot.OwnedProfileIds()) {
        if (researches.contains(profile)) continue;
        // A profile without a row has no range; its research is complete over an empty one.
        const ProfileInfo* row = info.GetProfileFirstEntry(profile);
        auto research = std::make_shared<ProfileResearchComplete>(
            row ? row->RangePatientsDischarged() : IntRange(),
            row ? IProfileResearch::TraitStages(*row) : IProfileResearch::TraitSteps{});
        researches[profile] = research;
        OnResearchBuiltChange.Raise(profile, *research);
    }
    entered = locations.OnCurrentChanged.Subscribe([this](const LocationId* location) { Enter(location); });
    changed = locations.OnChanged.Subscribe([this] { UpdateAll(); });
    // The first evaluation comes last, when owned profiles already have their researches.
    UpdateAll();
}

ProfilesAvailabilityController::Availability ProfilesAvailabilityController::GetAvailability(
    const ProfileId* profile) const {
    const auto found = availabilities.find(profile);
    return found != availabilities.end() ? found->second : IProfileAvailability::Unavailable();
}

std::shared_ptr<IProfileResearch> ProfilesAvailabilityController::GetResearch(
    const ProfileId* profile) const {
    const auto found = researches.find(profile);
    return found != researches.end() ? found->second : std::make_shared<ProfileResearchUnavailable>();
}

std::vector<const ProfileId*> ProfilesAvailabilityController::AvailableProfileIds() const {
    std::vector<const ProfileId*> ids;
    for (const auto& [profile, state] : availabilities) {
        if (state->Equals(*IProfileAvailability::Available())) ids.push_back(profile);
    }
    return ids;
}

void ProfilesAvailabilityController::SetOwned(const ProfileId& profile) {
    // The permanent mark is set even when the profile is already owned, in which case no
    // re-evaluation follows.
    if (IsPermanentMode()) slot.SetPermanentOwned(profile);
    if (slot.SetOwned(profile)) UpdateProfilesState(&profile);
}

// Grants the profiles of the other owned locations, not those of the location entered, unless
// another owned location lists them too. Nothing happens outside mode 1, for no location or for an
// unlisted one.
void ProfilesAvailabilityController::Enter(const LocationId* location) {
    if (!location || !IsPermanentMode() || !locations.IsListed(location)) return;
    for (const LocationId* owned : locations.OwnedLocations()) {
        if (owned == location) continue;
        for (const ProfileInfo& row : info.GetProfileInfos(owned)) {
            if (row.Id()) SetOwned(*row.Id());
        }
    }
}

void ProfilesAvailabilityController::UpdateAll() {
    for (const auto& common : info.CommonProfileInfos()) {
        if (common) UpdateProfilesState(common->Id());
    }
}

void ProfilesAvailabilityController::UpdateProfilesState(const ProfileId* profile) {
    if (!profile) return;
    try {
        const auto found = availabilities.find(profile);
        // A copy, not a reference: the map entry is overwritten before the comparison below needs
        // the old state.
        const Availability old = found != availabilities.end() ? found->second : nullptr;
        // An owned profile skips Check, so its research gets no further updates from here.
        Availability state = slot.IsOwned(*profile) ? IProfileAvailability::Owned() : Check(profile, old);
        // Check gives none when no location offers the profile and it had no state before.
        if (!state) state = IProfileAvailability::Unavailable();
        availabilities[profile] = state;
        // The state is stored before the event, so a listener that calls GetAvailability gets the
        // new one. The first state of a profile is raised too.
        if (!old || !state->Equals(*old)) OnAvailabilityChanged.Raise(profile, state);
    } catch (...) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant("Error while checking '{0}'", profile->Name()),
            info.AssetPath());
        engine::Log::Exception(std::current_exception(), info.AssetPath());
    }
}

// Works on the first offering location alone, even if later ones offer the profile as well.
// Available is not final: a module given up or a count that falls below the maximum brings the
// waiting state back.
ProfilesAvailabilityController::Availability ProfilesAvailabilityController::Check(const ProfileId* profile,
                                                                                   const Availability& old) {
    // The first location along the sequence that offers the profile; a sequence that runs in a circle ends
    // where it began.
    const LocationId* location = locations.InitialLocationId();
    const ProfileInfo* row = nullptr;
    std::set<const LocationId*> visited;
    // The location steps on only after a failed lookup, so when a row is found it still names the
    // location that offers it.
    while (location && visited.insert(location).second && !info.TryGet(location, profile, row)) {
        location = locations.Sequent(location);
    }
    if (!row) return old;

    // A reference into the map, so the object made below is stored as well; std::map keeps it
    // valid if other entries are added.
    auto& research = researches[profile];
    if (!research) {
        research = std::make_shared<ProfileResearchProgress>(row->RangePatientsDischarged(),
                                                             IProfileResearch::TraitStages(*row));
        OnResearchBuiltChange.Raise(profile, *research);
    }
    const bool owned = locations.IsOwned(location);
    if (row->HasRequiredModule()) {
        // Before registration finishes the module is not asked for, and the profile simply waits
        // for it.
        if (owned && locations.IsRegistrationFinished(location)) {
            bool built = false;
            // Without an answer the research keeps its earlier module status, but the profile
            // counts as not built.
            if (const auto moduleOwned = locations.IsModuleOwned(location, row->RequiredModuleDescriptor())) {
                research->SetModuleStatus(*moduleOwned);
                // Raised on every such check, changed or not; listeners must accept repeats.
                OnResearchBuiltChange.Raise(profile, *research);
                built = *moduleOwned;
            }
            // Called before the two results are joined, because it also moves the progress, which
            // must advance while the module is not yet built.
            const bool discharged = DischargeCheck(location, *row, *research);
            if (built && discharged) return IProfileAvailability::Available();
        }
        // A wait that goes on keeps its object instead of getting a new one at each change.
        if (old && dynamic_cast<const ProfileRequireModule*>(old.get())) return old;
        return std::make_shared<ProfileRequireModule>(row->RequiredModuleDescriptor(), location);
    }
    research->SetModuleStatus(owned);
    OnResearchBuiltChange.Raise(profile, *research);
    const bool discharged = DischargeCheck(location, *row, *research);
    if (owned && discharged) return IProfileAvailability::Available();
    if (old && dynamic_cast<const ProfileRequireLocation*>(old.get())) return old;
    return std::make_shared<ProfileRequireLocation>(location);
}

// Feeds the research from the discharged count and tells whether the range's maximum is reached.
// With a range of 10 to 30, a count of 15 gives progress 0.25 and 5 patients and returns false; 30
// gives progress 1 and returns true. Below 10 the research is left as it was.
bool ProfilesAvailabilityController::DischargeCheck(const LocationId* location, const ProfileInfo& row,
                                                    IProfileResearch& research) {
    if (!locations.IsOwned(location)) return false;
    const std::optional<float> count = locations.DischargedCount(location);
    if (!count) return false;
    const float value = *count;
    const auto min = static_cast<float>(row.RangePatientsDischarged().min);
    const auto max = static_cast<float>(row.RangePatientsDischarged().max);
    if (value >= min) {
        const float done = value - min;
        // An empty span is reached as soon as the minimum is.
        const float progress = max < 1 || max <= min ? 1.0f : done / (max - min);
        // Held as a double, which represents this limit exactly; a float would round it up past
        // the int32_t range.
        constexpr double Most = std::numeric_limits<int32_t>::max();
        // Part counts are rounded up (2.3 becomes 3). The cap comes before the cast, since
        // converting a value out of range is undefined behaviour.
        const int32_t discharged =
            std::isfinite(done) ? static_cast<int32_t>(std::min(std::ceil(static_cast<double>(done)), Most))
                                : std::numeric_limits<int32_t>::min();
        research.UpdateUnitProgress(progress, discharged);
    }
    return value >= max;
}

}  // namespace bw
