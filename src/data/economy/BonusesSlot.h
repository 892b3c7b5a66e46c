#pragma once

#include <string>
#include <vector>

#include "data/economy/BonusDescriptor.h"
#include "foundation/Event.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The active bonuses of the whole game by name, in the order they were added. A saved name that names no
// bonus any more reads as a descriptor of none and is written back as it was. The game never removes a
// bonus; removal exists for tools.
class BonusesSlot final : public Slot {
public:
    // Not saved.
    Event<const BonusDescriptor&> OnBonusAdded;
    Event<const BonusDescriptor&> OnBonusRemoved;

    // The saved names looked up anew, in list order.
    std::vector<BonusDescriptor> Bonuses() const;
    bool Contains(const BonusDescriptor& bonus) const;
    // False for a descriptor of none or a bonus already in the list; otherwise appends it, marks the slot
    // dirty and raises OnBonusAdded.
    bool TryAddBonus(const BonusDescriptor& bonus);
    // Removes a listed bonus, marks the slot dirty and raises OnBonusRemoved; nothing otherwise.
    void RemoveBonus(const BonusDescriptor& bonus);

    void Fields(engine::FieldVisitor& v) override { v("bonuses", bonuses); }

private:
    std::vector<std::string> bonuses;
};

}  // namespace bw
