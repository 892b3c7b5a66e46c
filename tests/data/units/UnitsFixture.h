#pragma once

#include <memory>

#include "data/modules/ModulesFixture.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsGroups.h"
#include "data/units/UnitsInfo.h"

namespace bw::test {

// Unit kinds and groups of the module fixture by name.
inline const UnitId* UnitNamed(const char* name) {
    const UnitId* id = nullptr;
    EXPECT_TRUE(UnitIds::TryGet(name, id)) << name;
    return id;
}
inline const UnitsGroup* GroupNamed(const char* name) {
    const UnitsGroup* group = nullptr;
    EXPECT_TRUE(UnitsGroups::TryGet(name, group)) << name;
    return group;
}

inline std::shared_ptr<UnitInfo> RecordOf(const UnitsInfo& table, const LocationId* location,
                                          const char* unit) {
    std::shared_ptr<UnitInfo> record;
    EXPECT_TRUE(table.TryGet(location, UnitNamed(unit), record)) << unit;
    return record;
}

// The module fixture with its units: the groups Guests (over Vips) and Staff (over Chefs), the kinds
// Patient, Vip, Chef and Manager, and a units table of the town.
class UnitsFixture : public ModulesFixture {
protected:
    UnitsFixture() { UnitTypes::Register(engine::TypeRegistry::Shared()); }

    static const UnitId* Unit(const char* name) { return UnitNamed(name); }
    static const UnitsGroup* Group(const char* name) { return GroupNamed(name); }
    std::shared_ptr<UnitsInfo> Units() { return assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo"); }
    std::shared_ptr<UnitInfo> Record(UnitsInfo& table, const char* unit, const char* location = "Town") {
        return RecordOf(table, Location(location), unit);
    }
};

}  // namespace bw::test
