#pragma once

#include <string>
#include <vector>

#include "foundation/persistence/Slot.h"

namespace bw {

// The active bonuses by asset name, in the order they were added. A plain member: whoever changes it
// calls SetDirty().
class BonusesSlot final : public Slot {
public:
    std::vector<std::string> bonuses;

    void Fields(engine::FieldVisitor& v) override { v("bonuses", bonuses); }
};

}  // namespace bw
