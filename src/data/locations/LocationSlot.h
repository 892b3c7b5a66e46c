#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/AbsenceState.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/supplies/ItemId.h"
#include "data/units/UnitState.h"
#include "engine/di/IInjectable.h"
#include "foundation/Event.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// One location's persistent game state, named after the location id: garbage, stored items and the one
// being served, location-event counts, module upgrades under way and module params (keyed by the texts of
// module and param descriptors), quests, research levels of an earlier format, and the saved units keyed
// by unit descriptor text with the names of the unit kinds whose initial units were given (a later member:
// files without it still load). Plain members are marked by SetDirty() from whoever changes them. The
// location's clock and absence live in its time slot, which the container injects and which is not saved
// here.
class LocationSlot final : public Slot, public engine::IInjectable {
public:
    // The slot of a location the game keeps for the first time: it serves the first item of the
    // enumeration, none when it has no entry.
    static std::unique_ptr<LocationSlot> Fresh();

    ReactiveValue<int32_t> GarbageCount;
    ReactiveDictionary<std::string, ReactiveValue<int32_t>> items;
    std::string servingName;
    ReactiveDictionary<std::string, ReactiveValue<int32_t>> locationEvents;
    ReactiveDictionary<std::string, ReactiveValue<float>> ModuleUpgradeDurationRemain;
    ReactiveDictionary<std::string, ReactiveDictionary<std::string, ReactiveValue<double>>> ModuleParams;
    ReactiveValue<int32_t> ArchivedQuestCount;
    ReactiveDictionary<int32_t, ReactiveValue<double>> QuestsParamBases;
    std::vector<std::string> researches;
    std::map<std::string, int32_t> completeResearches;
    ReactiveDictionary<std::string, UnitState> Units;
    bool IsInitialUnitsGiven = false;
    std::vector<std::string> givenInitialUnits;

    // Takes the location's time slot from the scope.
    void Inject(engine::Container& container) override;
    // Those of the injected time slot; std::logic_error before the injection.
    ReactiveValue<engine::DateTime>& Time();
    AbsenceState& Absence();
    // The injected time slot itself, which the location's clock writes through; std::logic_error before.
    LocationTimeSlot& TimeSlot();

    // Snapshots: item name to count, research id to completed level.
    std::map<std::string, int32_t> Items() const;
    // One more stored item; a new entry starts at 1.
    void AddItem(const ItemId& item);
    // One stored item less, the entry going with its last; false when the item has no entry.
    bool RemoveItem(const ItemId& item);
    // Drops the item's entry; false when it has none or its count is below 1.
    bool Clear(const ItemId& item);
    std::map<std::string, int32_t> Researches() const { return completeResearches; }
    // The item being served: the one servingName names, none when it names no item.
    const ItemId* Serving() const;
    // Stores the item's name (none: empty), marks the slot and raises OnServingChanged, also for the item
    // already served.
    void SetServing(const ItemId* item);
    Event<const ItemId*> OnServingChanged;
    // Adds `count` to the event's counter, which a first occurrence creates.
    void SaveLocationEvent(const std::string& name, int32_t count);
    // 0 for an event that never happened.
    int32_t GetLocationEventsCount(const std::string& name) const;

    void Fields(engine::FieldVisitor& v) override {
        // Counts and the time left of upgrades, none of which can be negative.
        const auto count = [&v](std::string_view name, auto& member) {
            engine::NonNegativeNumbers counts(v);
            v(name, member);
        };
        count("GarbageCount", GarbageCount);
        count("items", items);
        v("servingName", servingName);
        count("locationEvents", locationEvents);
        count("ModuleUpgradeDurationRemain", ModuleUpgradeDurationRemain);
        v("ModuleParams", ModuleParams);
        count("ArchivedQuestCount", ArchivedQuestCount);
        v("QuestsParamBases", QuestsParamBases);
        v("researches", researches);
        v("completeResearches", completeResearches);
        v("Units", Units);
        v("IsInitialUnitsGiven", IsInitialUnitsGiven);
        if (v.IsLoading() || !givenInitialUnits.empty()) v("givenInitialUnits", givenInitialUnits);
    }

private:
    LocationTimeSlot* timeSlot = nullptr;
};

}  // namespace bw
