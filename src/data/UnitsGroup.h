#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "framework/ScriptableEnum.h"

namespace bw {

class UnitsGroups;

// A group of the units of a location (patients, doctors, guards...), saved and looked up by its name. Groups
// form a hierarchy through their subgroups; each group learns its supergroups when it is enabled. Its
// localization id is its lower-case name.
class UnitsGroup : public ScriptableEnum<UnitsGroups, UnitsGroup>::Entry {
public:
    const std::vector<const UnitsGroup*>& Supergroups() const { return supergroups; }

    // `lhs` is `rhs` or lies below it.
    friend bool operator<=(const UnitsGroup& lhs, const UnitsGroup& rhs);
    // `lhs` lies strictly below `rhs`.
    friend bool operator<(const UnitsGroup& lhs, const UnitsGroup& rhs);
    // The order of groups wherever they are sorted: a group below another comes first, unrelated groups
    // by name.
    int CompareTo(const UnitsGroup& other) const;

    void Fields(engine::FieldVisitor& v) override { v("subgroups", subgroups); }

protected:
    std::string LocalizationPrefix() const override { return {}; }
    void OnEnable() override;

private:
    std::vector<engine::AssetRef<UnitsGroup>> subgroups;
    std::vector<const UnitsGroup*> supergroups;
};

}  // namespace bw

// Reading a stored UnitsGroup member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/UnitsGroups.h"  // IWYU pragma: export
