#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/di/IStartable.h"
#include "foundation/Event.h"
#include "framework/managers/IManager.h"
#include "framework/random/IndicesPool.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/DischargedPatientInfo.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitGroupParams.h"
#include "logic/units/UnitsLocation.h"

namespace bw {

class UnitsPopulation;

// All units of one location: patients, staff and visitors. It makes units (Add), counts them as present
// when their bodies arrive (Persist), discharges them (Unpersist) and drops them (Remove), keeps per group
// the count, capacity, capacity maximum and exits count as location params, and applies the records'
// arrival, stay and discharge effects to the location's params under each unit's descriptor text. Arrival
// and discharge pay with the multipliers of the money generation, discharge also with the exit rates and a
// unique patient's mark; those scale copies, never the records. Its start restores the saved units or gives
// the initial ones once the location's modules are registered, and hooks every unit to the location clock.
// A persisted unit is counted, saved in the location slot and holds its stay effects; a runtime-only unit
// is neither. Main thread only; the location, its params, the clock and the tables must outlive it.
class UnitsController final : public IManager<UnitController>, public engine::IStartable {
public:
    using Units = std::vector<UnitController*>;

    UnitsController(UnitsInfo& info, UnitsSlot& slot, UnitsLocation location, IParamsContainer& params,
                    ScheduleController& schedule, const NecessitiesInfo& necessitiesInfo,
                    IMessageSender<GameMessage>& gameMessenger);
    ~UnitsController() override;
    UnitsController(const UnitsController&) = delete;
    UnitsController& operator=(const UnitsController&) = delete;

    // Once the location's modules are registered (at once when they are): the capacity maxima, the saved
    // or initial units, the initial units of homes still to be bought, and the clock's updates.
    void Start() override;
    // Every unit of the clock's tick: the clock's time, the game time that passed.
    void Update(engine::TimeSpan elapsed);

    // Units and lookups. Units are listed kind after kind, in the order the kinds first came.
    Units All() const;
    // Appends every unit to `out` in the order of All: a caller that lists them every tick keeps one list.
    void AppendAll(Units& out) const;
    std::vector<UnitController*> Managed() const override { return All(); }
    Event<UnitController*>& OnAdded() override { return OnUnitAdded; }
    Event<UnitController*>& OnRemoved() override { return OnUnitRemoved; }
    // The live list of the kind; an empty one is kept for a kind not seen before.
    const Units& Get(const UnitId* id);
    // The units of every kind whose group is `group` or lies below it.
    Units Get(const UnitsGroup* group) const;
    bool IsRuntimeOnly(const UnitController& unit) const { return runtimeOnlyUnits.contains(&unit); }
    // True also for a unit the controller does not know.
    bool IsPersisted(const UnitController& unit) const { return !IsRuntimeOnly(unit); }
    // The unit's index among the units of the group; 0 without one.
    int32_t GetGroupIndex(const UnitsGroup* group, const UnitController& unit) const;
    // The unit before (after) the given one among the group's units ordered by their group's localization
    // id and their index, wrapping around; only persisted ones unless `allowRuntimeOnlyUnits`. False when
    // the list has one unit, none, or lacks the unit.
    bool TryGetPrevious(UnitController*& previous, const UnitController& unit, const UnitsGroup* group,
                        bool allowRuntimeOnlyUnits) const;
    bool TryGetNext(const UnitController& unit, UnitController*& next, const UnitsGroup* group,
                    bool allowRuntimeOnlyUnits) const;

    // Life of a unit. Add gives the unit made (none without a record of the kind at the location); a
    // persisted Add counts it and applies its stay effects, without enter effects, message or events.
    UnitController* Add(const UnitId* id, bool persist);
    UnitController* Add(const UnitDescriptor& descriptor, bool persist);
    void Persist(UnitController& unit);
    void Unpersist(UnitController& unit, bool silentExit);
    // With `unpersist` the unit leaves every table and is destroyed once OnUnitRemoved has been raised;
    // without, it stays counted and saved and only the two events are raised.
    void Remove(UnitController& unit, bool unpersist = true, bool silentUnpersist = false);
    // The last unit of the kind, unpersisted, not silently.
    void Remove(const UnitId* id);

    // Counts and capacities.
    int32_t GetCountPersistent(const UnitsGroup* group) const;
    bool TryGetCountPersistent(const UnitsGroup* group, IParam*& param) const;
    int32_t GetCountAll(const UnitsGroup* group) const;
    int32_t GetCountAll(const UnitId* id) const;
    int32_t GetCountPresented(const UnitsGroup* group) const;
    // 2147483647 without a capacity entry; a group naming no capacity param has a capacity of 0.
    int32_t GetCapacity(const UnitsGroup* group) const;
    bool TryGetCapacity(const UnitsGroup* group, IParam*& param, bool allowMock) const;
    // Free places for one more unit of the record: its group's capacity (or its nearest group naming one),
    // at most its amountMax, less every unit of its group.
    int32_t GetCapacityRest(const UnitInfo& record) const;
    int32_t GetCapacityIsolated(const UnitsGroup* group) const;
    bool TryGetCapacityMax(const UnitsGroup* group, IParam*& param) const;
    bool TryGetExitsCount(const UnitsGroup* group, IParam*& param) const;
    void AddExitsCount(const UnitId* id, int32_t delta);

    // Homes, quotas, rates, unique patients.
    // The module where a unit of the record lives: the first owned module of its home kind with room
    // left, else the first of the kind; none when the location has no module of the kind.
    ModuleController* GetHome(const UnitInfo& record) const;
    const std::set<const UnitsGroup*>& Quotas() const { return unitsQuotas; }
    void AddQuota(const UnitsGroup* group) { unitsQuotas.insert(group); }
    bool TakeQuota(const UnitsGroup* group) { return unitsQuotas.erase(group) > 0; }
    void AddExitRate(const ParamEffect& rate) { exitRates.push_back(rate); }
    // Removes the first rate equal to this one.
    void RemoveExitRate(const ParamEffect& rate);
    // 1 + the sum of the rates.
    double ExitRate() const;
    // A second mark of the same unit is ignored.
    void AddUniquePatientInfo(const UnitDescriptor& descriptor, DischargedPatientInfo mark);

    const UnitGroupParams& GroupParams() const { return groupParams; }

    Event<UnitController*> OnUnitAdded;
    Event<UnitController*> OnUnitSilentUnpersisted;
    // True: persisted; false: unpersisted.
    Event<UnitController*, bool> OnUnitPersisted;
    // The first unit of a kind ever persisted.
    Event<UnitController*> OnUnitPresented;
    Event<UnitController*> OnUnitWillRemove;
    Event<UnitController*> OnUnitRemoved;

private:
    friend class UnitsPopulation;

    using Effects = std::vector<ParamEffect>;

    // Copies of the effects, each on a param whose Generator-linked param the location accumulates with a
    // multiplier scaled by that multiplier.
    Effects WithGeneratorMultipliers(std::span<const ParamEffect> effects) const;
    // The unit's stay effects that act on the location: a stay value of a param the unit carries and the
    // location has not (a patient's hit points) is only the unit's own starting value.
    Effects LocationStayEffects(UnitController& unit) const;
    void SendMoneyMessage(UnitIncomeMessage* message, const Effects& effects);
    void AddToCount(const UnitsGroup* group, double delta,
                    IParam* (UnitGroupParams::*entry)(const UnitsGroup*) const);
    template <class... Args>
    void RaiseGuarded(Event<Args...>& event, const char* what, Args... args);
    bool TryGetSequent(const UnitController& unit, UnitController*& found, const UnitsGroup* group,
                       bool allowRuntimeOnlyUnits, int step) const;
    // Takes the descriptor's index in its kind's pool; false when it is taken.
    bool TryRetainIndex(const UnitDescriptor& descriptor) {
        return unitIndicesPools[descriptor.Id()].TryRetain(descriptor.Index());
    }

    UnitsInfo& info;
    UnitsSlot& slot;
    UnitsLocation location;
    IParamsContainer& params;
    ScheduleController& schedule;
    const NecessitiesInfo& necessitiesInfo;
    IMessageSender<GameMessage>& gameMessenger;
    UnitGroupParams groupParams;
    std::set<const UnitsGroup*> unitsQuotas;
    std::vector<ParamEffect> exitRates;
    std::vector<const UnitId*> kindOrder;
    std::map<const UnitId*, Units> namedUnits;
    std::map<const UnitController*, std::unique_ptr<UnitController>> owned;
    std::set<const UnitController*> runtimeOnlyUnits;
    std::map<const UnitId*, IndicesPool> unitIndicesPools;
    std::map<const UnitsGroup*, IndicesPool> groupIndicesPools;
    std::map<const UnitsGroup*, std::map<const UnitController*, int32_t>> groupedUnitIndices;
    std::unordered_map<UnitDescriptor, DischargedPatientInfo> uniqueDischargeInformation;
    std::unique_ptr<UnitsPopulation> population;
    engine::Subscription registration;
    engine::Subscription clock;
};

}  // namespace bw
