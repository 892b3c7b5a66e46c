#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationId.h"
#include "data/locations/LocationsInfo.h"
#include "data/locations/LocationsSlot.h"
#include "data/profiles/IProfilesAvailableChecker.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/io/Preferences.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactivePreferenceString.h"
#include "foundation/ReactiveValue.h"
#include "framework/managers/Controller.h"
#include "logic/locations/LocationController.h"
#include "logic/startup/NamedSlotResolver.h"

namespace bw {

// The clinics of the run: which are owned (saved), which may be opened now (vacant) and which one is
// current. Every owned location gets a LocationController in a child scope of the given container that
// holds its record and its two named slots; the location after an owned one becomes vacant when the owned
// one's requirement param reaches the next record's amount and, where "location_open_type" is above 0,
// every profile of the owned one is owned. Created once per run; the container, the table, the slot and the
// preferences must outlive it. Main thread only; every event is raised synchronously.
class LocationsController final : public Controller<LocationsInfo, LocationsSlot> {
public:
    static constexpr const char* CurrentLocationKey = "LocationsController::CurrentLocation";
    // Whether the build holds the scene of a location.
    using SceneCheck = std::function<bool(const LocationId&)>;

    // `profiles` may be none: then no location has profile rows to wait for.
    LocationsController(LocationsInfo& info, LocationsSlot& slot, const NamedSlotResolver& slots,
                        engine::Container& scope, const RemoteBalanceKeysInfo& keys,
                        engine::Preferences& preferences, SceneCheck hasScene,
                        IProfilesAvailableChecker* profiles);
    ~LocationsController() override;

    ReactivePreferenceString& CurrentLocationName() { return currentLocationName; }
    IReadOnlyReactive<LocationController*>& CurrentLocation() { return currentLocation; }
    // In the order they became owned during the run; a location disavowed in the run stays.
    std::vector<LocationController*> OwnedLocations() const;
    const std::set<const LocationId*>& VacantLocationIds() const { return vacant; }

    bool IsOwned(const LocationId* id) const { return Slot().IsOwnedLocation(id); }
    bool IsVacant(const LocationId* id) const { return vacant.contains(id); }
    bool IsAvailable(const LocationId* id) const { return IsVacant(id) || IsOwned(id); }
    bool IsPreviousRequirementSatisfied(const LocationId* id) const { return previousSatisfied.contains(id); }
    bool TryGetOwned(const LocationId* id, LocationController*& controller) const;
    // True in the mode 0 or less, else whether every profile of the location is owned.
    bool IsAllResearchLocationCompleted(const LocationId* id) const;

    // Writes the choice of the player; false for a location without record or scene.
    bool TrySetLocation(const LocationId* id);
    // Makes the location current (the initial one when it is not owned) without touching the choice;
    // false for a location without record or scene. The mini-game enters and leaves through the pair.
    bool LoadMetaGame(const LocationId* id);
    bool ReturnToCoreLocations(const LocationId* id);
    // In the mode above 0, writes the last listed owned location as the choice.
    void UpdateCurrentLocation();
    void Own(const LocationId* id);
    void Disavow(const LocationId* id);

    Event<const LocationId*, bool>& OnLocationPreviousRequirementSatisfied() {
        return onRequirementSatisfied;
    }
    Event<const LocationId*, bool>& OnLocationVacanted() { return onVacanted; }
    Event<LocationController&>& OnLocationOwned() { return onOwned; }
    Event<LocationController&>& OnLocationDisowned() { return onDisowned; }

private:
    class RequirementListener;
    struct Owned {
        const LocationId* id = nullptr;
        LocationController* controller = nullptr;
        std::unique_ptr<engine::Container> scope;
        // Declared after the scope, so that it ends before the params it watches.
        std::unique_ptr<RequirementListener> requirement;
    };

    int32_t Mode() const { return keys.LocationOpenType(); }
    bool CanEnter(const LocationId* id) const;
    bool TryAddOwned(const LocationId* id);
    std::unique_ptr<engine::Container> TryResolve(const LocationId* id, LocationController*& controller);
    const Owned* FindOwned(const LocationId* id) const;
    void OnCurrentLocationName(const std::string& name);
    void SetCurrent(const std::string& name);
    std::string LastUnlockedName() const;
    void CheckRequirement(const LocationId* next, double value);
    void CheckVacancy(const LocationId* id);

    const NamedSlotResolver& slots;
    engine::Container& scope;
    const RemoteBalanceKeysInfo& keys;
    SceneCheck hasScene;
    IProfilesAvailableChecker* profiles;
    ReactivePreferenceString currentLocationName;
    ReactiveValue<LocationController*> currentLocation{nullptr};
    std::vector<Owned> owned;
    std::set<const LocationId*> vacant;
    std::set<const LocationId*> previousSatisfied;
    Event<const LocationId*, bool> onRequirementSatisfied;
    Event<const LocationId*, bool> onVacanted;
    Event<LocationController&> onOwned;
    Event<LocationController&> onDisowned;
    engine::Subscription vacancyCheck;
    engine::Subscription nameChanged;
};

}  // namespace bw
