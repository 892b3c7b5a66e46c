#pragma once

#include <string>

#include "data/units/UnitId.h"
#include "data/units/UnitsGroup.h"
#include "scene/interaction/ActorFilters.h"
#include "scene/units/UnitView.h"

namespace bw {

// Admits the bodies of one unit kind.
class UnitWithId final : public ActorFilter<UnitView> {
public:
    const UnitId* id = nullptr;

    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool IsSatisfied(UnitView& unit) const override;
};

// Admits the bodies of a group's units, its subgroups' included.
class UnitFromGroup final : public ActorFilter<UnitView> {
public:
    const UnitsGroup* group = nullptr;

    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool IsSatisfied(UnitView& unit) const override;
};

}  // namespace bw
