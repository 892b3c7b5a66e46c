/*
 * Keeps the units of one location: it creates them, lists them by kind, moves them between a
 * runtime-only and a persisted standing, and takes them out again. Add builds a unit and its group
 * indices; Persist pays the enter effects, applies the stay effects and stores the state in the
 * slot; Unpersist withdraws the stay effects and, unless silent, pays the exit effects. A listed
 * unit outside runtimeOnlyUnits is a persisted one, and that set keeps either move from running
 * twice. Counts and capacities are read from the group params, which carry a change up to the
 * supergroups.
 */
#include "logic/units/UnitsController.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsContainerExtensions.h"
#include "data/units/UnitsGroups.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "logic/units/UnitsPopulation.h"

namespace bw {
namespace {

// The values are compared exactly, so a rate can be withdrawn only with the very value it was
// added with.
bool SameEffect(const ParamEffect& a, const ParamEffect& b) {
    return a.ParamId() == b.ParamId() && a.IsMultiplier() == b.IsMultiplier() && a.Value() == b.Value();
}

// The pointer leads into the given vector and holds only while that vector is alive and unchanged.
// Null when no effect is on the param; with several, only the first is seen.
const ParamEffect* FirstOn(const std::vector<ParamEffect>& effects, const ParamId* param) {
    const auto found = std::find_if(effects.begin(), effects.end(),
                                    [param](const ParamEffect& effect) { return effect.ParamId() == param; });
    return found != effects.end() ? &*found : nullptr;
}

// An admission or a discharge as a run's log tells of the clinic's work, with the soft money it paid.
void LogPayment(const UnitController& unit, const char* what, const std::vector<ParamEffect>& effects) {
    const ParamEffect* money = FirstOn(effects, ParamIds::MoneySoft());
    engine::Log::Info(
        engine::CompositeFormat::FormatInvariant("Unit {0} is {1}, paying {2}", unit.Descriptor().ToString(),
                                                 std::string(what), money ? money->Value() : 0.0),
        "UnitsController");
}

// Cuts the fraction off, so a capacity of 3.9 holds 3 units; a null param reads as 0.
int32_t Whole(const IParam* param) {
    return param ? static_cast<int32_t>(param->Value()) : 0;
}

}  // namespace

UnitsController::UnitsController(UnitsInfo& info, UnitsSlot& slot, UnitsLocation location,
                                 IParamsContainer& params, ScheduleController& schedule,
                                 const NecessitiesInfo& necessitiesInfo,
                                 IMessageSender<GameMessage>& gameMessenger)
    : info(info),
      slot(slot),
      location(location),
      params(params),
      schedule(schedule),
      necessitiesInfo(necessitiesInfo),
      gameMessenger(gameMessenger),
      groupParams(params, UnitsGroups::All()) {}

UnitsController::~UnitsController() = default;

// A second call does nothing. The population is created at once but starts only when the modules
// are registered, since a unit added earlier could find no home among them.
void UnitsController::Start() {
    if (population) return;
    population = std::make_unique<UnitsPopulation>(*this, location, info);
    if (location.modules.IsRegistrationFinished()) {
        population->Start();
        return;
    }
    registration = location.modules.OnRegistrationFinished().Subscribe([this] {
        // Dropping the subscription makes this a single start, even if the event is raised again.
        registration.Reset();
        population->Start();
    });
}

void UnitsController::Update(engine::TimeSpan elapsed) {
    // Read once, so that every unit of this tick is updated with the same time.
    const engine::DateTime now = schedule.CurrentTime().Value();
    for (const UnitId* kind : kindOrder) {
        const Units& units = namedUnits[kind];
        // By position: a unit's update may add units to the list.
        for (size_t i = 0; i < units.size(); ++i) units[i]->Update(now, elapsed);
    }
}

template <class... Args>
void UnitsController::RaiseGuarded(Event<Args...>& event, const char* what, Args... args) {
    // A throwing handler is logged and goes no further, so the caller can finish its work: Add
    // still returns its unit, and Remove still goes on to take the unit out after
    // OnUnitWillRemove.
    try {
        event.Raise(args...);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), std::string("UnitsController: ") + what);
    }
}

UnitsController::Units UnitsController::All() const {
    Units all;
    AppendAll(all);
    return all;
}

// Appends without clearing `out`. The order is that in which the kinds were first asked for, then
// the order of adding within a kind. Every kind in kindOrder has an entry in namedUnits, so at()
// finds it.
void UnitsController::AppendAll(Units& out) const {
    for (const UnitId* kind : kindOrder) {
        const Units& units = namedUnits.at(kind);
        out.insert(out.end(), units.begin(), units.end());
    }
}

// Asking for an unknown kind creates its empty list. A kind enters kindOrder only here, at the
// moment its entry is created, so it is listed once.
const UnitsController::Units& UnitsController::Get(const UnitId* id) {
    auto [found, created] = namedUnits.try_emplace(id);
    if (created) kindOrder.push_back(id);
    return found->second;
}

UnitsController::Units UnitsController::Get(const UnitsGroup* group) const {
    Units units;
    for (const UnitId* kind : kindOrder) {
        const Units& list = namedUnits.at(kind);
        // The units of a kind share their record's group, so the first unit answers for the whole
        // list.
        if (list.empty() || !IsWithin(list.front()->Record().Group(), group)) continue;
        units.insert(units.end(), list.begin(), list.end());
    }
    return units;
}

int32_t UnitsController::GetGroupIndex(const UnitsGroup* group, const UnitController& unit) const {
    const auto indices = groupedUnitIndices.find(group);
    if (indices == groupedUnitIndices.end()) return 0;
    const auto found = indices->second.find(&unit);
    return found != indices->second.end() ? found->second : 0;
}

// Steps through the group's units as a ring, ordered by group and then by descriptor index. It
// fails when the unit is alone or is not in the list, which includes a runtime-only unit when
// those are not allowed.
bool UnitsController::TryGetSequent(const UnitController& unit, UnitController*& found,
                                    const UnitsGroup* group, bool allowRuntimeOnlyUnits, int step) const {
    found = nullptr;
    Units units = Get(group);
    if (!allowRuntimeOnlyUnits) std::erase_if(units, [this](UnitController* u) { return IsRuntimeOnly(*u); });
    std::stable_sort(units.begin(), units.end(), [](const UnitController* a, const UnitController* b) {
        const std::string& ga = a->Record().Group()->ToLocalizationId();
        const std::string& gb = b->Record().Group()->ToLocalizationId();
        if (ga != gb) return ga < gb;
        return a->Descriptor().Index() < b->Descriptor().Index();
    });
    const auto position = std::find(units.begin(), units.end(), &unit);
    if (units.size() <= 1 || position == units.end()) return false;
    const auto count = static_cast<std::ptrdiff_t>(units.size());
    // Adding the count keeps the left side of % from going negative: with 3 units, a step of -1
    // from position 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    const std::ptrdiff_t index = ((position - units.begin()) + step + count) % count;
    found = units[static_cast<size_t>(index)];
    return true;
}

bool UnitsController::TryGetPrevious(UnitController*& previous, const UnitController& unit,
                                     const UnitsGroup* group, bool allowRuntimeOnlyUnits) const {
    return TryGetSequent(unit, previous, group, allowRuntimeOnlyUnits, -1);
}

bool UnitsController::TryGetNext(const UnitController& unit, UnitController*& next, const UnitsGroup* group,
                                 bool allowRuntimeOnlyUnits) const {
    return TryGetSequent(unit, next, group, allowRuntimeOnlyUnits, 1);
}

UnitController* UnitsController::Add(const UnitId* id, bool persist) {
    return Add(UnitDescriptor(id, unitIndicesPools[id].Retain()), persist);
}

// Null when the location has no record of the kind. Adding a unit as persisted pays no enter
// effects and sends no message; those belong to Persist, for a unit first added as runtime-only.
UnitController* UnitsController::Add(const UnitDescriptor& descriptor, bool persist) {
    std::shared_ptr<UnitInfo> record;
    if (!info.TryGet(location.id, descriptor.Id(), record)) return nullptr;
    // Must come before the operator[] below. If that created the entry, Get would later find it
    // present and never put the kind into kindOrder, and its units would be neither updated nor
    // enumerated.
    Get(descriptor.Id());
    Units& units = namedUnits[descriptor.Id()];
    const std::string& sourceId = descriptor.ToString();
    // A persisted unit works on the state the slot holds under its descriptor's text. A
    // runtime-only one gets a state of its own, which reaches the slot only through Persist.
    std::shared_ptr<UnitState> state = persist ? location.slot.Units.Get(sourceId, true)
                                               : std::make_shared<UnitState>(schedule.CurrentTime().Value());
    // Chosen before the new unit joins the lists, so it is not counted among the residents of a
    // module.
    ModuleController* home = GetHome(*record);
    auto created = std::make_unique<UnitController>(record, state, descriptor, info.UnitCommonParamIds(),
                                                    params.Info(), necessitiesInfo, location.activity,
                                                    home ? home->Descriptor() : ModuleDescriptor());
    // Taken before the move below, which leaves `created` empty.
    UnitController* unit = created.get();
    owned.emplace(unit, std::move(created));
    if (persist) {
        ParamsContainerExtensions::AddEffects(params, sourceId, LocationStayEffects(*unit));
        AddToCount(record->Group(), 1, &UnitGroupParams::Count);
    } else {
        runtimeOnlyUnits.insert(unit);
    }
    units.push_back(unit);
    if (const UnitsGroup* group = record->Group()) {
        for (const UnitsGroup* above : group->EnumerateAscending(true)) {
            auto& indices = groupedUnitIndices[above];
            // A group reached along two paths holds the unit once.
            if (!indices.contains(unit)) indices.emplace(unit, groupIndicesPools[above].Retain());
        }
    }
    RaiseGuarded(OnUnitAdded, "OnUnitAdded", unit);
    return unit;
}

// Does nothing for a unit that is already persisted, so the enter effects are paid once per
// admission.
void UnitsController::Persist(UnitController& unit) {
    if (runtimeOnlyUnits.erase(&unit) == 0) return;
    const UnitInfo& record = unit.Record();
    // The stay counts from the admission, not from the moment the unit was created.
    unit.State().EnterTime.SetValue(schedule.CurrentTime().Value());
    location.slot.Units.Set(unit.SourceId(), unit.SharedState());
    AddToCount(record.Group(), 1, &UnitGroupParams::Count);
    // Computed before the unit's stay effects are applied, so a multiplier the unit itself brings
    // to a generator does not raise its own enter payment.
    const Effects enter = WithGeneratorMultipliers(record.EnterEffects().Effects());
    ParamsContainerExtensions::AddEffects(params, unit.SourceId(), enter);
    ParamsContainerExtensions::AddEffects(params, unit.SourceId(), LocationStayEffects(unit));
    LogPayment(unit, "admitted", enter);
    UnitIncomeMessage* message = nullptr;
    if (info.TryGetEnterMessage(record.Group(), message)) SendMoneyMessage(message, enter);
    OnUnitPersisted.Raise(&unit, true);
    // Raised only when the slot answers true for the kind, and after OnUnitPersisted.
    if (slot.SetPresented(record.Id())) OnUnitPresented.Raise(&unit);
}

// The unit stays listed and owned and becomes runtime-only; for one that already is, nothing
// happens. A silent exit still withdraws the stay effects, the count and the saved state, but pays
// nothing, sends no message and leaves the exits count alone.
void UnitsController::Unpersist(UnitController& unit, bool silentExit) {
    if (!runtimeOnlyUnits.insert(&unit).second) return;
    const UnitInfo& record = unit.Record();
    std::optional<DischargedPatientInfo> mark;
    if (auto found = uniqueDischargeInformation.find(unit.Descriptor());
        found != uniqueDischargeInformation.end()) {
        // The mark is taken out of the map even on a silent exit, so it serves one exit only.
        mark = std::move(found->second);
        uniqueDischargeInformation.erase(found);
    }
    // Computed while the unit's stay effects still apply, so the multipliers they bring to
    // generators count in the payment. The factors multiply: 100 with a generator multiplier of
    // 1.5 is 150, an exit rate of 1.2 makes it 180, and a mark's Multiply of 2 makes it 360.
    Effects exit = WithGeneratorMultipliers(record.ExitEffects().Effects());
    if (!exitRates.empty()) {
        const double rate = ExitRate();
        for (ParamEffect& effect : exit) {
            // Only effects on the first held rate's param are scaled, while a mark further down
            // scales every exit effect.
            if (effect.ParamId() == exitRates.front().ParamId())
                effect.UpdateValue(effect.Value() * rate, false);
        }
    }
    ParamsContainerExtensions::RemoveEffects(params, unit.SourceId(), LocationStayEffects(unit));
    if (!silentExit) {
        if (mark) {
            for (ParamEffect& effect : exit) effect.UpdateValue(effect.Value() * mark->Multiply, false);
        }
        ParamsContainerExtensions::AddEffects(params, unit.SourceId(), exit);
        LogPayment(unit, "discharged", exit);
    }
    AddToCount(record.Group(), -1, &UnitGroupParams::Count);
    location.slot.Units.Remove(unit.SourceId(), unit.SharedState());
    if (silentExit) {
        OnUnitSilentUnpersisted.Raise(&unit);
    } else {
        AddToCount(record.Group(), 1, &UnitGroupParams::ExitsCount);
        if (mark) {
            // A mark replaces the group's own exit message; a mark without a message sends none.
            if (mark->Message) SendMoneyMessage(mark->Message.get(), exit);
        } else {
            UnitIncomeMessage* message = nullptr;
            if (info.TryGetExitMessage(record.Group(), message)) SendMoneyMessage(message, exit);
        }
    }
    OnUnitPersisted.Raise(&unit, false);
}

void UnitsController::Remove(UnitController& unit, bool unpersist, bool silentUnpersist) {
    const auto list = namedUnits.find(unit.Descriptor().Id());
    if (list == namedUnits.end()) return;
    const auto position = std::find(list->second.begin(), list->second.end(), &unit);
    // A unit that is not in its list is ignored, and no event is raised for it.
    if (position == list->second.end()) return;
    RaiseGuarded(OnUnitWillRemove, "OnUnitWillRemove", &unit);
    // Holds the unit until the function ends, so the handlers of OnUnitRemoved still get a living
    // object although the lists no longer know it.
    std::unique_ptr<UnitController> removed;
    if (unpersist) {
        Unpersist(unit, silentUnpersist);
        // Unpersist has put the unit into this set, or found it there, so it must be erased before
        // the unit is destroyed or the set would keep a dangling pointer.
        runtimeOnlyUnits.erase(&unit);
        // Searched anew, because handlers that ran since the first search may have changed the
        // list and left `position` stale.
        list->second.erase(std::find(list->second.begin(), list->second.end(), &unit));
        unitIndicesPools[unit.Descriptor().Id()].Release(unit.Descriptor().Index());
        for (auto& [group, indices] : groupedUnitIndices) {
            const auto index = indices.find(&unit);
            if (index == indices.end()) continue;
            groupIndicesPools[group].Release(index->second);
            indices.erase(index);
        }
        const auto own = owned.find(&unit);
        removed = std::move(own->second);
        owned.erase(own);
    }
    RaiseGuarded(OnUnitRemoved, "OnUnitRemoved", &unit);
}

// Takes the most recently added unit of the kind, with a full exit that is not silent.
void UnitsController::Remove(const UnitId* id) {
    const auto list = namedUnits.find(id);
    if (list != namedUnits.end() && !list->second.empty()) Remove(*list->second.back(), true, false);
}

// Leaves out the effects meant for the unit alone: those on a param it has and the location lacks.
// The list is built again when the effects are withdrawn, and it has to match the one that was
// applied.
UnitsController::Effects UnitsController::LocationStayEffects(UnitController& unit) const {
    Effects effects;
    for (const ParamEffect& effect : unit.Record().StayEffects().Effects()) {
        IParam* own = nullptr;
        IParam* located = nullptr;
        // An effect on a param neither has is kept, so that the location still tells of it.
        if (unit.TryGetParam(effect.ParamId(), own) && !params.TryGetParam(effect.ParamId(), located))
            continue;
        effects.push_back(effect);
    }
    return effects;
}

// Works on copies, so the record's effects stay as they are. An effect whose param has a linked
// generator with a multiplier is scaled by it: 40 at a multiplier of 1.25 becomes 50. Other
// effects pass unchanged.
UnitsController::Effects UnitsController::WithGeneratorMultipliers(
    std::span<const ParamEffect> effects) const {
    Effects copies(effects.begin(), effects.end());
    for (ParamEffect& effect : copies) {
        ParamAccumulator* generator = nullptr;
        IParam* linked = nullptr;
        if (!ParamsContainerExtensions::TryGetParam(params, effect.ParamId(), LinkedParamPurpose::Generator,
                                                    linked))
            continue;
        generator = dynamic_cast<ParamAccumulator*>(linked);
        if (generator && generator->HasMultiplier()) {
            effect.UpdateValue(effect.Value() * generator->Multiplier(), false);
        }
    }
    return copies;
}

// Sends nothing when no effect is on soft money. The amount is written into the passed message
// itself, so each send overwrites the one before.
void UnitsController::SendMoneyMessage(UnitIncomeMessage* message, const Effects& effects) {
    const ParamEffect* money = FirstOn(effects, ParamIds::MoneySoft());
    if (!message || !money) return;
    message->SetAmount(money->Value());
    gameMessenger.Send(*message);
}

// Changes only the entry of the given group; the sums in UnitGroupParams bring the change to its
// supergroups. Without an entry the call does nothing.
void UnitsController::AddToCount(const UnitsGroup* group, double delta,
                                 IParam* (UnitGroupParams::*entry)(const UnitsGroup*) const) {
    if (IParam* param = (groupParams.*entry)(group)) UnitGroupParams::Add(*param, delta);
}

int32_t UnitsController::GetCountPersistent(const UnitsGroup* group) const {
    return Whole(groupParams.Count(group));
}

bool UnitsController::TryGetCountPersistent(const UnitsGroup* group, IParam*& param) const {
    param = groupParams.Count(group);
    return param != nullptr;
}

// The count param covers persisted units only, so runtime-only ones are added one by one.
int32_t UnitsController::GetCountAll(const UnitsGroup* group) const {
    int32_t count = GetCountPersistent(group);
    for (const UnitController* unit : runtimeOnlyUnits) {
        if (IsWithin(unit->Record().Group(), group)) ++count;
    }
    return count;
}

// Counts persisted and runtime-only units alike; a null or unknown kind gives 0.
int32_t UnitsController::GetCountAll(const UnitId* id) const {
    const auto found = id ? namedUnits.find(id) : namedUnits.end();
    return found != namedUnits.end() ? static_cast<int32_t>(found->second.size()) : 0;
}

// Counts kinds, not units, and passes over kinds this location has no record of.
int32_t UnitsController::GetCountPresented(const UnitsGroup* group) const {
    int32_t count = 0;
    for (const UnitId* id : slot.GetPresentedUnitIds()) {
        std::shared_ptr<UnitInfo> record;
        if (info.TryGet(location.id, id, record) && IsWithin(record->Group(), group)) ++count;
    }
    return count;
}

// A group without an entry has no limit. One that names no capacity param still has an entry,
// whose stand-alone param is read like any other.
int32_t UnitsController::GetCapacity(const UnitsGroup* group) const {
    const IParam* capacity = groupParams.Capacity(group);
    return capacity ? Whole(capacity) : INT32_MAX;
}

bool UnitsController::TryGetCapacity(const UnitsGroup* group, IParam*& param, bool allowMock) const {
    param = groupParams.Capacity(group);
    // A param without Info is a stand-alone one, handed out only if the caller accepts it.
    if (param && !param->Info() && !allowMock) param = nullptr;
    return param != nullptr;
}

// The smaller of the record's own maximum and the nearest named capacity, less the units present:
// with a maximum of 10, a capacity of 6 and 4 units, 2 are left. The result is negative when there
// are more units than the limit.
int32_t UnitsController::GetCapacityRest(const UnitInfo& record) const {
    int32_t limit = record.AmountMax();
    if (const UnitsGroup* group = record.Group()) {
        for (const UnitsGroup* above : group->EnumerateAscending(true)) {
            // A group naming no capacity must be passed over, not read: its stand-alone param
            // starts at 0 and could pass for a limit of none.
            if (!above->CapacityParamId()) continue;
            if (const IParam* capacity = groupParams.Capacity(above))
                limit = std::min(Whole(capacity), limit);
            break;
        }
    }
    return limit - GetCountAll(record.Group());
}

int32_t UnitsController::GetCapacityIsolated(const UnitsGroup* group) const {
    const IParam* own = groupParams.Capacity(group);
    if (!own || !group) return 0;
    int32_t capacity = Whole(own);
    for (const UnitsGroup* below : group->EnumerateDescending(false)) {
        if (const IParam* theirs = groupParams.Capacity(below)) capacity -= Whole(theirs);
    }
    return capacity;
}

bool UnitsController::TryGetCapacityMax(const UnitsGroup* group, IParam*& param) const {
    param = groupParams.CapacityMax(group);
    return param != nullptr;
}

bool UnitsController::TryGetExitsCount(const UnitsGroup* group, IParam*& param) const {
    param = groupParams.ExitsCount(group);
    return param != nullptr;
}

// Changes the exits count without any unit leaving; a kind the location has no record of is
// ignored.
void UnitsController::AddExitsCount(const UnitId* id, int32_t delta) {
    std::shared_ptr<UnitInfo> record;
    if (info.TryGet(location.id, id, record))
        AddToCount(record->Group(), delta, &UnitGroupParams::ExitsCount);
}

// Picks the first owned module whose capacity effects exceed the units already living there: room
// for 2 with 2 residents is full, room for 3 is not. When the groups name no capacity, or all
// modules are full, the first module that is not null is the home, owned or not.
ModuleController* UnitsController::GetHome(const UnitInfo& record) const {
    const std::vector<ModuleController*>* modules = nullptr;
    if (!location.modules.TryGet(record.HomeModuleId(), modules)) return nullptr;
    const auto first = std::find_if(modules->begin(), modules->end(), [](ModuleController* m) { return m; });
    if (first == modules->end()) return nullptr;
    const ParamId* capacityId = nullptr;
    if (const UnitsGroup* group = record.Group()) {
        for (const UnitsGroup* above : group->EnumerateAscending(true)) {
            if ((capacityId = above->CapacityParamId())) break;
        }
    }
    if (!capacityId) return *first;
    const Units all = All();
    for (ModuleController* module : *modules) {
        if (!module || !module->IsOwned()) continue;
        // Runtime-only units count as residents too, since All() lists both sorts.
        const auto residents = std::count_if(all.begin(), all.end(), [module](const UnitController* unit) {
            return unit->HomeModuleDescriptor() == module->Descriptor();
        });
        double room = 0;
        for (const ParamEffect& effect : module->GetEffects(capacityId)) room += effect.Value();
        if (room > static_cast<double>(residents)) return module;
    }
    return *first;
}

// Takes out one matching rate, so of two equal ones the other stays in force.
void UnitsController::RemoveExitRate(const ParamEffect& rate) {
    const auto found = std::find_if(exitRates.begin(), exitRates.end(),
                                    [&rate](const ParamEffect& held) { return SameEffect(held, rate); });
    if (found != exitRates.end()) exitRates.erase(found);
}

// The rates add up on a base of 1 and do not compound: 0.1 and 0.25 give 1.35.
double UnitsController::ExitRate() const {
    double rate = 1;
    for (const ParamEffect& effect : exitRates) rate += effect.Value();
    return rate;
}

// The first mark for a descriptor stays until Unpersist uses it up; a later one is dropped
// meanwhile.
void UnitsController::AddUniquePatientInfo(const UnitDescriptor& descriptor, DischargedPatientInfo mark) {
    uniqueDischargeInformation.try_emplace(descriptor, std::move(mark));
}

}  // namespace bw
