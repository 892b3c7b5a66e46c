#pragma once

#include <string>
#include <vector>

#include "foundation/persistence/Slot.h"

namespace bw {

// The names of the finished tutorial lessons, in the order they finished. A plain list: the tutorial
// controller marks the slot dirty after changing it.
class TutorialSlot final : public Slot {
public:
    std::vector<std::string> FinishedScenarios;

    void Fields(engine::FieldVisitor& v) override { v("FinishedScenarios", FinishedScenarios); }
};

}  // namespace bw
