/*
 * Keeps the owned locations, the current one and the news about the next one to buy. Each owned
 * location has its own container scope, controller and, when another location follows it, a
 * listener on its requirement param. A change of that param runs through CheckRequirement, which
 * records whether the next location's requirement is met, and on through the event to
 * CheckVacancy. The current location follows the stored name, or the last unlocked location while
 * Mode is above 0.
 */
#include "logic/locations/LocationsController.h"

#include <algorithm>

#include "data/locations/LocationIds.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/modules/ModulesInfo.h"
#include "data/modules/RemoteEnabledModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/loop/FrameLoop.h"

namespace bw {

// Watches the requirement param of one owned location for the location after it. Until the root holds
// the param it waits for the param to be added or for the table to name another one, without polling.
class LocationsController::RequirementListener {
public:
    RequirementListener(LocationsController& owner, LocationController& location, const LocationId* next,
                        engine::LifetimeRef life)
        : owner(owner), location(location), next(next), life(std::move(life)) {
        Attach();
    }

private:
    // Runs from the constructor and again from either waiting subscription. Once the param is
    // found both of those are dropped and later calls return at once, so the listener stays with
    // the first param it bound.
    void Attach() {
        if (param) return;
        IParam* found = nullptr;
        if (location.RootModule().TryGetParam(owner.Info().RequirePreviousParamId(), found)) {
            param = found;
            paramAdded.Reset();
            tableUpdated.Reset();
            changed = param->OnChanged().Subscribe(
                Listener<const double&>({}, life, [this](const double& value) { Check(value); }));
            // Owning a profile can complete the research that Check asks for without the param
            // changing, so the current value is checked again then.
            if (owner.profiles) {
                profileOwned = owner.profiles->OnProfileOwned().Subscribe(
                    Listener<>({}, life, [this] { Check(param->Value()); }));
            }
            // The param may already hold enough when it is found, and no change event would report
            // that.
            Check(param->Value());
            return;
        }
        // Attach can run again with the param still absent, for example after a table update. The
        // checks for an active subscription keep the one already in place.
        if (!paramAdded.IsActive()) {
            paramAdded = location.RootModule().OnParamAdded().Subscribe(
                Listener<const ParamId*>({}, life, [this](const ParamId* added) {
                    if (added && added == owner.Info().RequirePreviousParamId()) Attach();
                }));
        }
        if (!tableUpdated.IsActive())
            tableUpdated = owner.Info().OnDataUpdate.Subscribe([this](bool) { Attach(); });
    }

    // While the research of this location is incomplete the value is not passed on at all, so a
    // requirement already reported as met is not withdrawn either.
    void Check(double value) {
        if (owner.IsAllResearchLocationCompleted(location.Id())) owner.CheckRequirement(next, value);
    }

    LocationsController& owner;
    LocationController& location;
    const LocationId* next;
    // The life of the location's scope: its params and root end with it.
    engine::LifetimeRef life;
    IParam* param = nullptr;
    engine::Subscription paramAdded;
    engine::Subscription tableUpdated;
    engine::Subscription changed;
    engine::Subscription profileOwned;
};

LocationsController::LocationsController(LocationsInfo& info, LocationsSlot& slot,
                                         const NamedSlotResolver& slots, engine::Container& scope,
                                         const RemoteBalanceKeysInfo& keys, engine::Preferences& preferences,
                                         SceneCheck hasScene, IProfilesAvailableChecker* profiles)
    : Controller(info, slot),
      slots(slots),
      scope(scope),
      keys(keys),
      hasScene(std::move(hasScene)),
      profiles(profiles),
      currentLocationName(preferences, CurrentLocationKey, std::string()) {
    // Subscribed before the owned locations are added, because their listeners check the param at
    // once and may raise this event during construction.
    vacancyCheck = onRequirementSatisfied.Subscribe([this](const LocationId* id, bool) { CheckVacancy(id); });
    // The first location is owned from the first run on.
    Slot().TryOwnLocation(Info().InitialLocationId());
    for (const LocationId* id : Slot().GetOwnedLocations()) TryAddOwned(id);
    nameChanged = currentLocationName.OnChanged().Subscribe(
        [this](const std::string& name) { OnCurrentLocationName(name); });
    // Applied by hand after the owned locations exist, as SetCurrent can pick only from those and
    // the subscription reports just later changes.
    OnCurrentLocationName(currentLocationName.Value());
}

LocationsController::~LocationsController() = default;

std::vector<LocationController*> LocationsController::OwnedLocations() const {
    std::vector<LocationController*> controllers;
    controllers.reserve(owned.size());
    for (const Owned& location : owned) controllers.push_back(location.controller);
    return controllers;
}

const LocationsController::Owned* LocationsController::FindOwned(const LocationId* id) const {
    const auto found = std::ranges::find_if(owned, [id](const Owned& location) { return location.id == id; });
    return found == owned.end() ? nullptr : &*found;
}

bool LocationsController::TryGetOwned(const LocationId* id, LocationController*& controller) const {
    const Owned* found = id ? FindOwned(id) : nullptr;
    controller = found ? found->controller : nullptr;
    return controller != nullptr;
}

// Research counts as complete when Mode is 0 or below, or when there is no profiles checker.
bool LocationsController::IsAllResearchLocationCompleted(const LocationId* id) const {
    if (Mode() <= 0 || !profiles) return true;
    return profiles->IsAllResearchLocationCompleted(id);
}

// Needs both a record and an existing scene; without a scene check no location can be entered.
bool LocationsController::CanEnter(const LocationId* id) const {
    std::shared_ptr<LocationInfo> record;
    return Info().TryGet(id, record) && hasScene && hasScene(*id);
}

// Writes the stored name and leaves the switch to its change event. While Mode is above 0 that
// event selects the last unlocked location, whatever name was written.
bool LocationsController::TrySetLocation(const LocationId* id) {
    if (!CanEnter(id)) return false;
    currentLocationName.SetValue(id->Name());
    return true;
}

// Switches directly and leaves the stored name alone, so it also works while Mode is above 0. True
// means that the location can be entered: if it is not owned, SetCurrent falls back to the initial
// one.
bool LocationsController::LoadMetaGame(const LocationId* id) {
    if (!CanEnter(id)) return false;
    SetCurrent(id->Name());
    return true;
}

bool LocationsController::ReturnToCoreLocations(const LocationId* id) {
    return LoadMetaGame(id);
}

void LocationsController::UpdateCurrentLocation() {
    if (Mode() > 0) currentLocationName.SetValue(LastUnlockedName());
}

void LocationsController::Own(const LocationId* id) {
    if (!Slot().TryOwnLocation(id)) return;
    if (!TryAddOwned(id)) return;
    // The location leaves the vacant set without a vacancy event; the owned event that follows is
    // the notice. It comes last, so its listeners find the controller already registered.
    vacant.erase(id);
    onOwned.Raise(*FindOwned(id)->controller);
}

// Only the slot and the listeners learn of this. The entry stays in the owned list with its scope,
// so TryGetOwned still finds it.
void LocationsController::Disavow(const LocationId* id) {
    const Owned* location = FindOwned(id);
    if (!location || !Slot().TryDisavowLocation(id)) return;
    onDisowned.Raise(*location->controller);
}

bool LocationsController::TryAddOwned(const LocationId* id) {
    // A location disavowed earlier in the run keeps its controller, which serves it again.
    if (FindOwned(id)) return true;
    LocationController* controller = nullptr;
    std::unique_ptr<engine::Container> locationScope = TryResolve(id, controller);
    // Nothing has been added to the list yet, so a failure leaves no half-built entry.
    if (!locationScope) return false;
    Owned& added = owned.emplace_back();
    added.id = id;
    added.controller = controller;
    added.scope = std::move(locationScope);
    const LocationId* next = nullptr;
    std::shared_ptr<LocationInfo> nextRecord;
    if (Info().TryGetSequent(id, next) && Info().TryGet(next, nextRecord)) {
        added.requirement =
            std::make_unique<RequirementListener>(*this, *controller, next, added.scope->Life());
    }
    return true;
}

// Returns the location's scope and sets controller to the instance living in it, which is valid as
// long as the scope is kept. On failure both are null.
std::unique_ptr<engine::Container> LocationsController::TryResolve(const LocationId* id,
                                                                   LocationController*& controller) {
    controller = nullptr;
    std::shared_ptr<LocationInfo> record;
    if (!id || !Info().TryGet(id, record)) return nullptr;
    auto* slot = dynamic_cast<LocationSlot*>(slots(typeid(LocationSlot), id->Name()));
    // The time slot is stored beside the main one under a longer name: a location named Alpha uses
    // Alpha and AlphaTime.
    auto* timeSlot = dynamic_cast<LocationTimeSlot*>(slots(typeid(LocationTimeSlot), id->Name() + "Time"));
    if (!slot || !timeSlot) {
        Error("the slots of " + id->Name() + " cannot be had");
        return nullptr;
    }
    // A short-lived container that exists to inject the time slot into the location slot. It is
    // gone after this statement, and the injection is done before the controller that uses the
    // slot is built.
    scope
        .CreateChild(id->Name() + "Time",
                     [timeSlot](engine::ContainerBuilder& b) { b.RegisterInstance(*timeSlot); })
        ->Inject(*slot);
    auto location = scope.CreateChild(id->Name(), [&](engine::ContainerBuilder& b) {
        // Ids are read-only assets; the container hands out what it holds without const.
        b.RegisterInstance(const_cast<LocationId&>(*id));
        b.RegisterInstance(record);
        b.RegisterInstance(*slot);
        b.Register<LocationController>([record, slot](engine::Container& c) {
             return std::make_shared<LocationController>(
                 record, *slot,
                 LocationController::Tables{
                     c.Resolve<LocationsInfo>(), c.Resolve<ParamsInfo>(), c.Resolve<ModulesInfo>(),
                     c.TryResolve<RemoteEnabledModulesInfo>(), c.TryResolve<RemoteBalanceKeysInfo>()},
                 c.Resolve<TimeController>(), c.Resolve<engine::FrameLoop>().Application());
         }).AsSelf();
        // The root belongs to the location's module tree; the scope shares it.
        b.Register<RootModuleController>([](engine::Container& c) {
             // The pointer is built on an empty owner, so it counts no references and never
             // deletes the root, which must be freed by the module tree alone. It is usable only
             // while the controller lives.
             return std::shared_ptr<RootModuleController>(std::shared_ptr<void>(),
                                                          &c.Resolve<LocationController>().RootModule());
         }).As<RootModuleController, IParamsContainer>();
    });
    controller = &location->Resolve<LocationController>();
    return location;
}

void LocationsController::OnCurrentLocationName(const std::string& name) {
    SetCurrent(Mode() > 0 ? LastUnlockedName() : name);
}

void LocationsController::SetCurrent(const std::string& name) {
    const LocationId* id = nullptr;
    LocationController* controller = nullptr;
    // An unknown or unowned name leads to the initial location. If that is not owned either, the
    // current location stays as it was.
    if ((LocationIds::TryGet(name, id) && TryGetOwned(id, controller)) ||
        TryGetOwned(Info().InitialLocationId(), controller)) {
        currentLocation.SetValue(controller);
    }
}

// The last location is the one furthest down the table, not the one bought most recently: owned in
// the order of positions 0, 2, 1, the one at 2 wins. Unlisted locations are skipped.
std::string LocationsController::LastUnlockedName() const {
    auto position = [this](const LocationId* id) {
        const auto& records = Info().All();
        const auto found = std::ranges::find_if(records, [id](const auto& info) { return info->Id() == id; });
        return found == records.end() ? -1 : static_cast<int>(found - records.begin());
    };
    const Owned* last = nullptr;
    // Starts below the -1 that position gives for an id not found, so even such a location can be
    // chosen when there is no better one.
    int lastPosition = -2;
    for (const Owned& location : owned) {
        std::shared_ptr<LocationInfo> record;
        if (!Info().TryGet(location.id, record) || !record->IsListed()) continue;
        const int at = position(location.id);
        if (at >= lastPosition) {
            last = &location;
            lastPosition = at;
        }
    }
    return last ? last->id->Name() : std::string();
}

// Reports crossings of the threshold, not every value. With a required amount of 100, the values
// 90, 100, 120 and 80 raise nothing, true, nothing and false. The set is changed before the event
// is raised, since CheckVacancy reads it.
void LocationsController::CheckRequirement(const LocationId* next, double value) {
    std::shared_ptr<LocationInfo> record;
    if (!Info().TryGet(next, record)) return;
    if (value >= record->RequirePreviousParamAmount()) {
        // For a location already in the owned list nothing is recorded or raised, and the
        // ownership test comes first so that the insertion does not happen.
        if (!FindOwned(next) && previousSatisfied.insert(next).second)
            onRequirementSatisfied.Raise(next, true);
    } else if (previousSatisfied.erase(next) > 0) {
        onRequirementSatisfied.Raise(next, false);
    }
}

// Goes by previousSatisfied and not by the event's flag. An unlisted location never becomes
// vacant, and the results of insert and erase keep the event to real changes.
void LocationsController::CheckVacancy(const LocationId* id) {
    std::shared_ptr<LocationInfo> record;
    if (Info().TryGet(id, record) && !record->IsListed()) return;
    if (previousSatisfied.contains(id)) {
        if (vacant.insert(id).second) onVacanted.Raise(id, true);
    } else if (vacant.erase(id) > 0) {
        onVacanted.Raise(id, false);
    }
}

}  // namespace bw
