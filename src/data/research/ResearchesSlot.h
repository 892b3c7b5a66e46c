#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/research/ResearchId.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The research levels of the whole game by research name, and the names of an earlier save format (each
// counts as level 1). An area research is researched when its name is a key; a talent's level is the
// number of its levels researched.
class ResearchesSlot final : public Slot {
public:
    std::vector<std::string> researches;
    ReactiveDictionary<std::string, ReactiveValue<int32_t>> completeResearches;

    // A snapshot: name to level.
    std::map<std::string, int32_t> Researches() const;
    // One level more (the first is 1).
    void SaveResearch(const ResearchId* id);
    // Takes the earlier format's names over first, then looks the name up.
    bool TryGetResearchLevel(const ResearchId* id, int32_t& level);
    bool IsSaveResearch(const ResearchId* id) const;
    // Copies the location's own levels of an earlier format where the name is not present yet.
    void Migrate(const LocationSlot& locationSlot);
    // Empties the earlier format's names.
    void ClearAllResearch();

    void Fields(engine::FieldVisitor& v) override {
        v("researches", researches);
        v("completeResearches", completeResearches);
    }
};

}  // namespace bw
