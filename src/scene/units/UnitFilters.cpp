#include "scene/units/UnitFilters.h"

#include "logic/units/UnitController.h"

namespace bw {

bool UnitWithId::IsSatisfied(UnitView& unit) const {
    return unit.Unit() != nullptr && unit.Unit()->Record().Id() == id;
}

std::string UnitWithId::ToString() const {
    return "UnitWithId[" + (id ? id->Name() : std::string("null")) + "]";
}

void UnitWithId::Fields(engine::FieldVisitor& v) {
    v("id", id);
}

bool UnitFromGroup::IsSatisfied(UnitView& unit) const {
    return unit.IsContained(group);
}

std::string UnitFromGroup::ToString() const {
    return "UnitFromGroup[" + (group ? group->Name() : std::string("null")) + "]";
}

void UnitFromGroup::Fields(engine::FieldVisitor& v) {
    v("group", group);
}

}  // namespace bw
