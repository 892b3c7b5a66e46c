#pragma once

#include <string>
#include <vector>

#include "data/units/UnitId.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The names of the unit kinds ever persisted at any location, compared exactly, in the order they were
// first persisted. Only SetPresented marks the slot.
class UnitsSlot final : public Slot {
public:
    std::vector<std::string> presentedUnits;

    bool IsPresented(const UnitId* id) const;
    // Adds the kind's name; true (and the slot marked) when it was not there.
    bool SetPresented(const UnitId* id);
    // The kinds named in the set, in its order; names that are no entry are skipped.
    std::vector<const UnitId*> GetPresentedUnitIds() const;

    void Fields(engine::FieldVisitor& v) override { v("presentedUnits", presentedUnits); }
};

}  // namespace bw
