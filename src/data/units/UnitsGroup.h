#pragma once

#include <string>
#include <vector>

#include "data/params/ParamId.h"
#include "engine/assets/AssetRef.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

class UnitsGroups;

// A group of unit kinds (patients, doctors, cooks…) in a hierarchy: a group lists its direct subgroups,
// and its counts include those of every group below it. It names the three location params that the
// units controller keeps for it and the params each of its units carries. Compared by identity; its
// localization id is its lower-case name.
//
// The supergroups are built as the group assets are enabled: each parent adds itself to its subgroups,
// so enumerations upwards need every group loaded (the enumeration asset loads them all). A subgroup that
// would close a cycle is dropped with an error, so that every walk of the hierarchy ends.
class UnitsGroup : public ScriptableEnum<UnitsGroups, UnitsGroup>::Entry {
public:
    using Groups = std::vector<const UnitsGroup*>;

    const ParamId* CountParamId() const { return countParam; }
    const ParamId* CapacityParamId() const { return capacityParam; }
    const ParamId* ExitsCountParamId() const { return exitsCountParam; }
    const std::vector<const ParamId*>& UnitParamIds() const { return unitParams; }
    Groups Subgroups() const;
    const Groups& Supergroups() const { return supergroups; }

    // The group (when `includeSelf`), then for each supergroup in order all of its ascending walk: a
    // group reached along two paths comes once per path.
    Groups EnumerateAscending(bool includeSelf) const;
    // The group (when `includeSelf`), then each subgroup's descending walk in order: depth first, parents
    // before children.
    Groups EnumerateDescending(bool includeSelf) const;
    // The param id of each group of EnumerateAscending(includeSelf), in that order, empty ids left out.
    std::vector<const ParamId*> GetCountParamIds(bool includeSelf) const;
    std::vector<const ParamId*> GetCapacityParamIds(bool includeSelf) const;
    std::vector<const ParamId*> GetExitsCountParamIds(bool includeSelf) const;
    // The unit params of the supergroups' walks, in order, then the group's own; an id named at several
    // levels comes several times.
    std::vector<const ParamId*> UnitParamIdsRecursive() const;
    bool IsGroupParamIdSelf(const ParamId* id) const;
    // Whether the group lies strictly below `ancestor` (the operator <).
    bool IsStrictlyBelow(const UnitsGroup& ancestor) const;

    // The natural order of groups: a group below another sorts before it. Groups are ordered by their
    // height in the hierarchy (0 for a group without subgroups), then by name ignoring case, which keeps
    // the rule above and is a strict weak order for any hierarchy.
    int CompareTo(const UnitsGroup& other) const;
    // 0 without subgroups, else one more than the highest subgroup.
    int Height() const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    std::string LocalizationPrefix() const override { return {}; }
    void OnEnable() override;

private:
    // Whether `to` is `from` or lies below it, over the subgroups read so far.
    static bool Reaches(const UnitsGroup* from, const UnitsGroup* to);

    std::vector<engine::AssetRef<UnitsGroup>> subgroups;
    const ParamId* countParam = nullptr;
    const ParamId* capacityParam = nullptr;
    const ParamId* exitsCountParam = nullptr;
    std::vector<const ParamId*> unitParams;
    Groups supergroups;
};

// `lhs` lies strictly below `rhs`.
bool operator<(const UnitsGroup& lhs, const UnitsGroup& rhs);
// `lhs` is `rhs` or lies below it: how units are filtered by group.
bool operator<=(const UnitsGroup& lhs, const UnitsGroup& rhs);
// The same test as <=, not its converse: `lhs` is `rhs` or lies below it.
bool operator>=(const UnitsGroup& lhs, const UnitsGroup& rhs);
inline bool operator==(const UnitsGroup& lhs, const UnitsGroup& rhs) {
    return &lhs == &rhs;
}

// `group <= of` for groups that may be none: false when either is none.
bool IsWithin(const UnitsGroup* group, const UnitsGroup* of);

}  // namespace bw

#include "data/units/UnitsGroups.h"  // IWYU pragma: export
