#pragma once

#include "engine/objects/Component.h"

namespace bw {

class UnitsGroup;

// On a usable module: whether a unit of `requiredActorsGroup` (or of one of its subgroups) is using it now,
// which the unit overlays' messages ask.
class UsageRequireUnit final : public engine::Component {
public:
    const UnitsGroup* requiredActorsGroup = nullptr;

    // False without a usable module on the object.
    bool IsRequireUsageUnit() const;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
