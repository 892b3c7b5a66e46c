/*
 * Moves the needs of a location's units as its clock runs and reports units that become critical
 * or fatal. Each need has a generator, a rate that AddEffect and RemoveEffect alter by source;
 * UpdateNecessities applies the rates to the units' params, then refreshes the per-unit views and
 * the group averages built on them. The views' events come back through OnCritical and OnFatal,
 * which keep the unit sets and raise the controller's own events. Changes to the rates made while
 * the location is hidden wait in a list until it is shown.
 */
#include "logic/supplies/NecessitiesController.h"

#include <algorithm>

namespace bw {
namespace {

// Lives as long as the program, so GetCriticalUnits can return a reference to it for an unknown
// param.
const std::set<UnitController*> NoUnits;

}  // namespace

NecessitiesController::NecessitiesController(const NecessitiesInfo& info, const LocationId* locationId,
                                             ScheduleController& schedule, UnitsController& units,
                                             IntentsController& intents, ILocationActivity& location)
    : info(info), locationId(locationId), units(units), location(location) {
    for (const auto& record : info.GetNecessities(locationId)) {
        // A second record of the same need at the location is left out: the first one holds.
        auto [need, added] = necessities.try_emplace(record->ParamId());
        if (!added) continue;
        need->second.record = record;
        need->second.generator = std::make_unique<ParamAccumulator>(nullptr);
        need->second.generator->SetBase(record->Generation());
        // Creates the empty set in advance: OnCritical ignores an id that has no set.
        criticalUnits[record->ParamId()];
    }
    for (const UnitsGroup* group : info.ProcessingGroups()) {
        groupNecessities.emplace_back(
            group, std::make_unique<UnitsNecessity>(info, locationId, std::span<UnitController* const>()));
    }
    // The intent handlers are subscribed before the existing units are added below, so a unit that
    // is already critical or fatal gets its wish too.
    if (const IntentId* intent = info.CriticalIntentId()) {
        subscriptions.push_back(
            OnCriticalUnit.Subscribe([&intents, intent](const ParamId*, UnitController* unit, bool critical) {
                if (critical) intents.Wish(*unit, intent);
            }));
    }
    if (const IntentId* intent = info.FatalIntentId()) {
        subscriptions.push_back(
            OnFatalUnit.Subscribe([&intents, intent](const ParamId*, UnitController* unit, bool fatal) {
                if (fatal) intents.Wish(*unit, intent);
            }));
    }
    subscriptions.push_back(units.OnUnitAdded.Subscribe([this](UnitController* unit) { AddUnit(*unit); }));
    subscriptions.push_back(units.OnUnitPersisted.Subscribe(
        [this](UnitController* unit, bool persisted) { TrackUnitInGroup(*unit, persisted); }));
    subscriptions.push_back(
        units.OnUnitRemoved.Subscribe([this](UnitController* unit) { RemoveUnit(*unit); }));
    subscriptions.push_back(
        schedule.OnTimeChanged.Subscribe([this](engine::TimeSpan elapsed) { UpdateNecessities(elapsed); }));
    subscriptions.push_back(location.OnActivated().Subscribe([this](bool active) {
        if (active) ApplyPendingChanges();
    }));
    // Units the controller had before this one came.
    for (UnitController* unit : units.All()) AddUnit(*unit);
    // The groups are filled by AddUnit above; this brings their values up to date without waiting
    // for the first clock step.
    for (auto& [group, aggregate] : groupNecessities) aggregate->Update();
}

NecessitiesController::~NecessitiesController() = default;

std::vector<const ParamId*> NecessitiesController::NecessityParamIds() const {
    std::vector<const ParamId*> ids;
    for (const auto& [id, need] : necessities) ids.push_back(id);
    return ids;
}

bool NecessitiesController::TryGetGroup(const UnitsGroup* group, UnitsNecessity*& necessity) const {
    const auto found =
        std::ranges::find_if(groupNecessities, [group](const auto& g) { return g.first == group; });
    necessity = found != groupNecessities.end() ? found->second.get() : nullptr;
    return necessity != nullptr;
}

// False also for a known unit that has none of the needs, since AddUnit keeps no view for it.
bool NecessitiesController::TryGet(const UnitController& unit, UnitNecessity*& necessity) const {
    const auto found = unitNecessities.find(&unit);
    necessity = found != unitNecessities.end() ? found->second.get() : nullptr;
    return necessity != nullptr;
}

std::vector<UnitController*> NecessitiesController::CriticalUnits() const {
    std::vector<UnitController*> all;
    // A unit critical in two needs appears twice in the list.
    for (const auto& [id, set] : criticalUnits) all.insert(all.end(), set.begin(), set.end());
    return all;
}

const std::set<UnitController*>& NecessitiesController::GetCriticalUnits(const ParamId* param) const {
    const auto found = criticalUnits.find(param);
    return found != criticalUnits.end() ? found->second : NoUnits;
}

bool NecessitiesController::IsCriticalUnit(const UnitController& unit) const {
    // The sets are keyed by non-const pointers; the cast serves the lookup alone, and the unit is
    // not changed.
    auto* key = const_cast<UnitController*>(&unit);
    return std::ranges::any_of(criticalUnits,
                               [key](const auto& entry) { return entry.second.contains(key); });
}

bool NecessitiesController::IsFatalUnit(const UnitController& unit) const {
    return fatalUnits.contains(const_cast<UnitController*>(&unit));
}

bool NecessitiesController::TryGet(const ParamId* param, std::shared_ptr<const NecessityInfo>& record) const {
    const auto found = necessities.find(param);
    record = found != necessities.end() ? found->second.record : nullptr;
    return record != nullptr;
}

void NecessitiesController::RemoveFatalUnit(UnitController& unit) {
    // Raises no event. Once out of the set, the unit can be reported as fatal again.
    fatalUnits.erase(&unit);
}

const ParamAccumulator* NecessitiesController::Generator(const ParamId* param) const {
    const auto found = necessities.find(param);
    return found != necessities.end() ? found->second.generator.get() : nullptr;
}

void NecessitiesController::AddEffect(const std::string& sourceName, const ParamEffect& effect) {
    Change(sourceName, effect, true);
}

void NecessitiesController::RemoveEffect(const std::string& sourceName, const ParamEffect& effect) {
    Change(sourceName, effect, false);
}

void NecessitiesController::Change(const std::string& sourceName, const ParamEffect& effect, bool add) {
    const auto found = necessities.find(effect.ParamId());
    if (found == necessities.end()) return;
    // A source holds one addition and one multiplier per need: its latest change, made now or waiting
    // for the location to be shown, replaces one still waiting.
    std::erase_if(pendingChanges, [&](const PendingChange& pending) {
        return pending.source == sourceName && pending.effect.ParamId() == effect.ParamId() &&
               pending.effect.IsMultiplier() == effect.IsMultiplier();
    });
    // The list is cleaned of the older change before this test, so at most one change per source,
    // need and kind is waiting.
    if (!location.IsActive()) {
        pendingChanges.push_back({sourceName, effect, add});
        return;
    }
    ParamAccumulator& generator = *found->second.generator;
    if (add && effect.IsMultiplier()) {
        generator.Multiply(sourceName, effect.Value());
    } else if (add) {
        generator.Add(sourceName, effect.Value());
    } else if (effect.IsMultiplier()) {
        // A removal goes by source name alone; the effect's value plays no part in it.
        generator.UnMultiply(sourceName);
    } else {
        generator.UnAdd(sourceName);
    }
}

void NecessitiesController::ApplyPendingChanges() {
    // The list is moved out first, because Change erases from pendingChanges and may append to it,
    // which would break a loop running over it.
    const auto changes = std::move(pendingChanges);
    pendingChanges.clear();
    for (const PendingChange& change : changes) Change(change.source, change.effect, change.add);
}

void NecessitiesController::AddUnit(UnitController& unit) {
    // Done before the test for needs, so a persisted unit reaches its groups even when it gets no
    // view.
    if (units.IsPersisted(unit)) TrackUnitInGroup(unit, true);
    auto view = std::make_unique<UnitNecessity>(info, unit);
    if (view->IsEmpty()) return;
    // Taken before the move: the view itself stays at its address when its owner goes into the
    // map.
    UnitNecessity& added = *view;
    unitNecessities[&unit] = std::move(view);
    auto& listeners = unitListeners[&unit];
    listeners.push_back(added.OnCritical.Subscribe(
        [this, &unit](const ParamId* id, bool critical) { OnCritical(unit, id, critical); }));
    // The view may have found critical needs while it was built, before anyone listened, so they
    // are reported by hand. The ids are copied because the handlers run inside the loop and could
    // change the view's own list.
    for (const ParamId* id : std::vector(added.CriticalIds().begin(), added.CriticalIds().end()))
        OnCritical(unit, id, true);
    listeners.push_back(
        added.OnFatal.Subscribe([this, &unit](const ParamId* id, bool fatal) { OnFatal(unit, id, fatal); }));
    for (const ParamId* id : std::vector(added.FatalIds().begin(), added.FatalIds().end()))
        OnFatal(unit, id, true);
    // Raised after the critical and fatal sets are filled, so listeners can already query them for
    // this unit.
    OnUnitNecessityAdded.Raise(added);
}

void NecessitiesController::OnCritical(UnitController& unit, const ParamId* id, bool critical) {
    const auto set = criticalUnits.find(id);
    if (set == criticalUnits.end()) return;
    // The event follows only a real change of the set: a second report of the same need inserts
    // nothing and stays silent, and so does the end of one that was not recorded.
    if (critical ? set->second.insert(&unit).second : set->second.erase(&unit) > 0)
        OnCriticalUnit.Raise(id, &unit, critical);
}

void NecessitiesController::OnFatal(UnitController& unit, const ParamId* id, bool fatal) {
    // Only RemoveFatalUnit takes a unit out of the fatal set.
    if (fatal && fatalUnits.insert(&unit).second) OnFatalUnit.Raise(id, &unit, true);
}

void NecessitiesController::TrackUnitInGroup(UnitController& unit, bool persisted) {
    // The loop does not stop at the first match, so a unit within several of the listed groups
    // counts in each.
    for (const auto& [group, aggregate] : groupNecessities) {
        if (!IsWithin(unit.Group(), group)) continue;
        if (persisted) {
            aggregate->AddUnit(unit);
        } else {
            aggregate->RemoveUnit(unit);
        }
    }
    OnTrackedUnitInGroup.Raise(&unit, false);
}

void NecessitiesController::RemoveUnit(UnitController& unit) {
    const auto found = unitNecessities.find(&unit);
    if (found == unitNecessities.end()) return;
    // Keeps the view alive to the end of the method, since its critical ids are still read after
    // the map entry is gone. Listeners called below no longer find a view for the unit.
    const std::unique_ptr<UnitNecessity> view = std::move(found->second);
    unitNecessities.erase(found);
    unitListeners.erase(&unit);
    for (const ParamId* id : view->CriticalIds()) {
        const auto set = criticalUnits.find(id);
        if (set != criticalUnits.end() && set->second.erase(&unit) > 0)
            OnCriticalUnit.Raise(id, &unit, false);
    }
}

void NecessitiesController::UpdateNecessities(engine::TimeSpan elapsed) {
    // Time that passes while the location is hidden does not move the needs.
    if (!location.IsActive()) return;
    // The generators' values are per generation period: a step of 30 seconds in a period of 60
    // applies half of one.
    const double ratio = elapsed.TotalSeconds() / info.GenerationPeriodSeconds().TotalSeconds();
    // A copy of the list: a param's change may add or remove units.
    ticking.clear();
    units.AppendAll(ticking);
    for (UnitController* unit : ticking) {
        // Asked at each unit's turn and not when the list is copied, because a change made for an
        // earlier unit can alter the answer.
        if (!units.IsPersisted(*unit)) continue;
        for (const auto& [id, param] : unit->AllParams()) {
            const auto need = necessities.find(id);
            // Params that are not needs of this location are left alone.
            if (need != necessities.end()) UpdateParam(*param, id, *need->second.generator, ratio);
        }
    }
    // The views are refreshed only after every param has moved, and the groups after the views, so
    // both see the finished step.
    for (auto& [unit, view] : unitNecessities) view->Update();
    for (auto& [group, aggregate] : groupNecessities) aggregate->Update();
}

// Moves one need by one step, within the range that currently applies to it.
void NecessitiesController::UpdateParam(IParam& param, const ParamId* id, const ParamAccumulator& generator,
                                        double ratio) {
    const NecessityLimitsInfo* limits = nullptr;
    const bool limited = info.TryGetLimits(id, limits);
    // The need's own range holds only while enough of its staff are there; with fewer, or without
    // limits, the general range applies. The test of limited comes first because limits is null
    // without a record.
    const FloatRange bounds =
        limited && units.GetCountAll(limits->StaffUnitId()) >= limits->MinimalStaffCount() ? limits->Range()
                                                                                           : info.Range();
    const double value = param.Value();
    // Below the minimum the generator is not applied and the value climbs by the fixed step: with
    // a minimum of 20 and a step of 3, 12 becomes 15. Clamping at once would jump straight to 20.
    if (limited && value < bounds.min) {
        // Once per tick, however long: staff bring a need back up at their own pace.
        param.SetValue(value + limits->IncreaseParamStep());
        return;
    }
    // A value of 50 with a rate of -4 and a ratio of 0.5 becomes 48, then is held within the
    // range.
    param.SetValue(bounds.Clamp(static_cast<float>(value + generator.Value() * ratio)));
}

}  // namespace bw
