/*
 * Answers questions about locations by asking the locations controller at the time of the call, so
 * no copy of the state has to be kept in step. Beside that it holds one Watch per followed
 * location, whose subscriptions all end in the same OnChanged event. That event carries no detail:
 * a listener is expected to ask again for what it needs. When the current location changes,
 * OnCurrentChanged goes out before OnChanged.
 */
#include "logic/profiles/ProfileLocations.h"

#include "data/params/IParam.h"
#include "logic/modules/ModuleController.h"

namespace bw {

// Tells the changes of one owned location: its modules' registration and owned flags, and its
// discharged-patient count, which it waits for until the root holds it.
class ProfileLocations::Watch {
public:
    Watch(LocationController& location, const ParamId* discharged, Event<>& changed)
        : location(location), discharged(discharged), changed(changed) {
        registered = location.OnRegistrationFinished().Subscribe([this] {
            FollowModules();
            this->changed.Raise();
        });
        // Registration may have ended before the watch was made; its modules are then followed at
        // once.
        if (location.IsRegistrationFinished()) FollowModules();
        FollowCount();
    }

private:
    // Starts from an empty list, so registration finishing again does not leave a module listed
    // twice.
    void FollowModules() {
        modulesOwned.clear();
        for (ModuleController* module : location.ModuleTree().Modules()) {
            modulesOwned.push_back(
                module->Owned().OnChanged().Subscribe([this](const bool&) { changed.Raise(); }));
        }
    }

    // Listens to the count itself when the root holds it, otherwise to the root's added parameters
    // until it appears. The callback below calls this method again, which then takes the first
    // branch and drops the wait.
    void FollowCount() {
        IParam* param = nullptr;
        if (discharged && location.RootModule().TryGetParam(discharged, param)) {
            paramAdded.Reset();
            count = param->OnChanged().Subscribe([this](const double&) { changed.Raise(); });
            return;
        }
        // A wait already under way is kept rather than replaced.
        if (paramAdded.IsActive()) return;
        paramAdded = location.RootModule().OnParamAdded().Subscribe([this](const ParamId* added) {
            // Other parameters are ignored. With no discharged id nothing passes, since a null
            // added id is turned away first.
            if (!added || added != discharged) return;
            FollowCount();
            // Raised after the count is followed, because its arrival alone turns DischargedCount
            // from none into a value.
            changed.Raise();
        });
    }

    LocationController& location;
    const ParamId* discharged;
    Event<>& changed;
    engine::Subscription registered;
    std::vector<engine::Subscription> modulesOwned;
    engine::Subscription paramAdded;
    engine::Subscription count;
};

ProfileLocations::ProfileLocations(LocationsController& locations) : locations(locations) {
    for (LocationController* location : locations.OwnedLocations()) Follow(*location);
    owned = locations.OnLocationOwned().Subscribe([this](LocationController& location) {
        Follow(location);
        OnChanged.Raise();
    });
    // Listeners of OnCurrentChanged act first, so what they grant on entry is in place when
    // OnChanged makes others re-evaluate.
    current = locations.CurrentLocation().OnChanged().Subscribe([this](LocationController* const& location) {
        OnCurrentChanged.Raise(location ? location->Id() : nullptr);
        OnChanged.Raise();
    });
}

// Defined here because destroying the map of watches needs the complete Watch type, which the
// header only declares.
ProfileLocations::~ProfileLocations() = default;

void ProfileLocations::Follow(LocationController& location) {
    // A location owned again still has its watch; without this test a second one would subscribe,
    // only to be dropped by emplace.
    if (watches.contains(&location)) return;
    watches.emplace(&location,
                    std::make_unique<Watch>(location, locations.Info().RequirePreviousParamId(), OnChanged));
}

// Ownership is tested as well as the lookup, since finding a controller does not prove that the
// location is still owned.
LocationController* ProfileLocations::Owned(const LocationId* location) const {
    LocationController* controller = nullptr;
    return locations.IsOwned(location) && locations.TryGetOwned(location, controller) ? controller : nullptr;
}

const LocationId* ProfileLocations::InitialLocationId() const {
    return locations.Info().InitialLocationId();
}

// Null both for a null location and at the end of the sequence, which lets a caller walk it until
// null.
const LocationId* ProfileLocations::Sequent(const LocationId* location) const {
    const LocationId* next = nullptr;
    return location && locations.Info().TryGetSequent(location, next) ? next : nullptr;
}

const LocationId* ProfileLocations::CurrentLocation() const {
    LocationController* location = locations.CurrentLocation().Value();
    return location ? location->Id() : nullptr;
}

std::vector<const LocationId*> ProfileLocations::OwnedLocations() const {
    std::vector<const LocationId*> ids;
    // A location given up during the run keeps its controller but is not owned.
    for (LocationController* location : locations.OwnedLocations()) {
        if (locations.IsOwned(location->Id())) ids.push_back(location->Id());
    }
    return ids;
}

bool ProfileLocations::IsOwned(const LocationId* location) const {
    return Owned(location) != nullptr;
}

bool ProfileLocations::IsListed(const LocationId* location) const {
    std::shared_ptr<LocationInfo> record;
    return location && locations.Info().TryGet(location, record) && record->IsListed();
}

bool ProfileLocations::IsRegistrationFinished(const LocationId* location) const {
    const LocationController* controller = Owned(location);
    return controller && controller->IsRegistrationFinished();
}

// No value means that the location is not owned or the module is not found in it; false means that
// the module is there but not owned.
std::optional<bool> ProfileLocations::IsModuleOwned(const LocationId* location,
                                                    const ModuleDescriptor& module) const {
    const LocationController* controller = Owned(location);
    ModuleController* found = nullptr;
    if (!controller || !controller->TryGet(module, found) || !found) return std::nullopt;
    return found->IsOwned();
}

// No value differs from a count of 0: it means that the location is not owned or its root does not
// hold the parameter yet.
std::optional<float> ProfileLocations::DischargedCount(const LocationId* location) const {
    LocationController* controller = Owned(location);
    IParam* param = nullptr;
    if (!controller ||
        !controller->RootModule().TryGetParam(locations.Info().RequirePreviousParamId(), param))
        return std::nullopt;
    return static_cast<float>(param->Value());
}

}  // namespace bw
