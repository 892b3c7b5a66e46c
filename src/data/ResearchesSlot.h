#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The research levels by research name, and the names of an earlier save format (each counts as level 1).
class ResearchesSlot final : public Slot {
public:
    std::vector<std::string> researches;
    ReactiveDictionary<std::string, ReactiveValue<int32_t>> completeResearches;

    void Fields(engine::FieldVisitor& v) override {
        v("researches", researches);
        v("completeResearches", completeResearches);
    }
};

}  // namespace bw
