/*
 * Gives units of one location a random profile from the rows that are allowed and fit the unit's
 * group, and takes it away when the unit leaves. The permission sets are filled from outside
 * through AllowProfile and SetResearch and are read at the moment of a spawn. Traits are built in
 * child containers of their own, whose lifetime is tied to the trait.
 */
#include "logic/profiles/ProfilesController.h"

#include <typeindex>
#include <vector>

#include "foundation/ClassName.h"
#include "foundation/ExtensionsList.h"
#include "framework/managers/CoupleFactory.h"

namespace bw {

ProfilesController::ProfilesController(const LocationId* location, const ProfilesInfo& info,
                                       const RemoteBalanceKeysInfo& keys, engine::Container& container,
                                       Event<engine::TimeSpan>& locationClock, IIntentWisher& intents,
                                       IManager<UnitController>& units)
    : locationId(location),
      info(info),
      keys(keys),
      container(container),
      locationClock(locationClock),
      intents(intents) {
    for (UnitController* unit : units.Managed()) Spawn(*unit);
    unitAdded = units.OnAdded().Subscribe([this](UnitController* unit) {
        if (unit) Spawn(*unit);
    });
    unitRemoved = units.OnRemoved().Subscribe([this](UnitController* unit) {
        if (unit) Despawn(*unit);
    });
}

// Affects later spawns only; a unit that already has a profile keeps it.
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
    // An earlier profile of the unit goes first: emplace would not replace it. It is lost even if
    // no row fits this time.
    Despawn(unit);
    // In mode 1 a met building condition is enough; otherwise the profile must be owned or
    // available.
    const auto& allowed = keys.LocationOpenType() > 0 ? researchBuiltCompleteProfiles : allowedProfiles;
    std::vector<const ProfileInfo*> kept;
    for (const ProfileInfo& row : info.GetProfileInfos(locationId)) {
        if (allowed.contains(row.Id()) && IsWithin(unit.Group(), row.Group())) kept.push_back(&row);
    }
    // The unit then stays without a profile and no event is raised.
    if (kept.empty()) return nullptr;
    const ProfileInfo* row = ExtensionsList::GetRandom(kept);
    auto profile = std::make_unique<ProfileController>(
        *row, [this, &unit](const TraitId* trait, ProfileController& owner) {
            return MakeTrait(trait, owner, unit);
        });
    // Traits are made before the profile enters the map, so OnAdded listeners see them, while
    // TryGet does not find the profile during their making.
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
    // Erased before the event, so a listener that asks TryGet no longer finds it, though the
    // object passed is still alive.
    profiles.erase(found);
    OnRemoved.Raise(*removed);
}

bool ProfilesController::TryGet(const IProfileUnit& unit, ProfileController*& profile) const {
    const auto found = profiles.find(&unit);
    profile = found != profiles.end() ? found->second.get() : nullptr;
    return profile != nullptr;
}

std::shared_ptr<ITraitController> ProfilesController::MakeTrait(const TraitId* trait,
                                                                ProfileController& profile,
                                                                const IProfileUnit& unit) {
    const ITraitInfo* record = nullptr;
    // An unknown id gets a plain trait, whereas a known record without a controller gives null
    // below, which AddTraits leaves out.
    if (!info.TryGet(trait, record)) return std::make_shared<TraitController>();
    // Records, ids and units are handed out without const, as the container holds them; nothing changes them.
    auto& held = const_cast<ITraitInfo&>(*record);
    std::unique_ptr<engine::Container> scope =
        container.CreateChild("trait " + record->Id()->Name(), [&](engine::ContainerBuilder& b) {
            b.RegisterInstance(*this);
            b.RegisterInstance(const_cast<IProfileUnit&>(unit));
            b.RegisterInstance(profile);
            b.RegisterInstance(held);
            // Registered a second time under its runtime type, so a controller can ask for its
            // concrete record. The cast to void* gives the start of the whole object, and the
            // empty owner keeps the container from deleting a record it does not own.
            b.RegisterInstance(std::type_index(typeid(held)), FullClassName(typeid(held)),
                               std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(&held)));
        });
    ITraitController* controller = CoupleFactory<ITraitInfo, ITraitController>::GetResolver(*scope);
    if (!controller) return nullptr;
    // The scope that made the trait (and owns it) lives as long as the trait is held.
    return std::shared_ptr<ITraitController>(std::shared_ptr<engine::Container>(std::move(scope)),
                                             controller);
}

}  // namespace bw
