#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/UnitState.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// One location's persistent game state, named after the location id: garbage, stored items and the one
// being served, location-event counts, module upgrades under way and module params (keyed by the texts of
// module and param descriptors), quests, research levels of an earlier format, and the saved units keyed
// by unit descriptor text with the names of the unit kinds whose initial units were given (a later member:
// files without it still load). Plain members are marked by SetDirty() from whoever changes them.
class LocationSlot final : public Slot {
public:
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

    void Fields(engine::FieldVisitor& v) override {
        v("GarbageCount", GarbageCount);
        v("items", items);
        v("servingName", servingName);
        v("locationEvents", locationEvents);
        v("ModuleUpgradeDurationRemain", ModuleUpgradeDurationRemain);
        v("ModuleParams", ModuleParams);
        v("ArchivedQuestCount", ArchivedQuestCount);
        v("QuestsParamBases", QuestsParamBases);
        v("researches", researches);
        v("completeResearches", completeResearches);
        v("Units", Units);
        v("IsInitialUnitsGiven", IsInitialUnitsGiven);
        if (v.IsLoading() || !givenInitialUnits.empty()) v("givenInitialUnits", givenInitialUnits);
    }
};

}  // namespace bw
