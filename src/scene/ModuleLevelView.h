#pragma once

#include <cstdint>

#include "engine/objects/Component.h"

namespace bw {

// A child of a module object that belongs to some of the module's levels: its object is active exactly
// while the shown level stands in `show` to `level` (by default from `level` on).
class ModuleLevelView final : public engine::Component {
public:
    enum class Relation : int32_t {
        Less = 0,
        LessOrEquals = 1,
        Equals = 2,
        GreaterOrEquals = 3,
        Greater = 4
    };

    Relation show = Relation::GreaterOrEquals;
    int32_t level = 0;

    // Activates or deactivates the object by the rule, the shown level on the left.
    void ApplyLevel(int32_t levelToShow);

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
