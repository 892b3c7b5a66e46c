#pragma once

#include <string>
#include <vector>

#include "foundation/persistence/Slot.h"

namespace bw {

// The names of the unit kinds ever persisted at any location. A plain member: whoever adds to it calls
// SetDirty().
class UnitsSlot final : public Slot {
public:
    std::vector<std::string> presentedUnits;

    void Fields(engine::FieldVisitor& v) override { v("presentedUnits", presentedUnits); }
};

}  // namespace bw
