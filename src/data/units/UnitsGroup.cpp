/*
 * Links unit groups into a hierarchy and answers questions about it: walks up and down, param ids
 * gathered along them, sorting and containment. Enabling a group removes its empty and
 * cycle-closing links, then records the reverse links that the upward walks follow. The recursive
 * walks keep no set of visited groups, so they rely on that step to end. Containment (the
 * operators) and sort order (CompareTo) are separate relations.
 */
#include "data/units/UnitsGroup.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/log/Log.h"

namespace bw {
namespace {

void AppendNonEmpty(std::vector<const ParamId*>& ids, const ParamId* id) {
    if (id) ids.push_back(id);
}

// Case decides only between names that are otherwise equal: "cook" against "Cook" compares
// positive by bytes, and the inverted result puts "cook" first. A name that is a prefix of another
// sorts before it.
int CompareNames(const std::string& lhs, const std::string& rhs) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto mismatch = std::mismatch(lhs.begin(), lhs.end(), rhs.begin(), rhs.end(),
                                        [&](char a, char b) { return lower(a) == lower(b); });
    if (mismatch.first != lhs.end() && mismatch.second != rhs.end()) {
        return lower(*mismatch.first) < lower(*mismatch.second) ? -1 : 1;
    }
    if (lhs.size() != rhs.size()) return lhs.size() < rhs.size() ? -1 : 1;
    // Equal but for case: lower case first, as the invariant comparison orders them.
    const int ordinal = lhs.compare(rhs);
    return ordinal == 0 ? 0 : (ordinal > 0 ? -1 : 1);
}

}  // namespace

void UnitsGroup::Fields(engine::FieldVisitor& v) {
    v("subgroups", subgroups);
    v("countParam", countParam);
    v("capacityParam", capacityParam);
    v("exitsCountParam", exitsCountParam);
    v("unitParams", unitParams);
}

void UnitsGroup::OnEnable() {
    // Dropping empty references here lets the later walks dereference each subgroup without a
    // check.
    std::erase_if(subgroups, [this](const engine::AssetRef<UnitsGroup>& subgroup) {
        if (!subgroup) return true;
        // When two loaded groups list each other, the first one enabled finds itself below the
        // other and drops its link; the second then finds no path and keeps its own. The search
        // stops on reaching this group, so it never reads the list being rearranged.
        if (!Reaches(subgroup.Get(), this)) return false;
        engine::Log::Error("UnitsGroup " + Name() + ": subgroup " + subgroup->Name() + " would close a cycle",
                           AssetPath());
        return true;
    });
    for (const auto& subgroup : subgroups) {
        auto& parents = subgroup->supergroups;
        // The check keeps a repeated enable, or a subgroup listed twice, from doubling the parent
        // in every upward walk.
        if (std::find(parents.begin(), parents.end(), this) == parents.end()) parents.push_back(this);
    }
}

bool UnitsGroup::Reaches(const UnitsGroup* from, const UnitsGroup* to) {
    // This walk needs the set because it runs before cycles are cut. It also skips empty
    // references, which groups not yet enabled may still hold.
    std::set<const UnitsGroup*> seen;
    std::vector<const UnitsGroup*> open{from};
    while (!open.empty()) {
        const UnitsGroup* group = open.back();
        open.pop_back();
        if (group == to) return true;
        if (!seen.insert(group).second) continue;
        for (const auto& subgroup : group->subgroups) {
            if (subgroup) open.push_back(subgroup.Get());
        }
    }
    return false;
}

UnitsGroup::Groups UnitsGroup::Subgroups() const {
    Groups groups;
    groups.reserve(subgroups.size());
    for (const auto& subgroup : subgroups) groups.push_back(subgroup.Get());
    return groups;
}

UnitsGroup::Groups UnitsGroup::EnumerateAscending(bool includeSelf) const {
    Groups groups;
    if (includeSelf) groups.push_back(this);
    for (const UnitsGroup* parent : supergroups) {
        const Groups above = parent->EnumerateAscending(true);
        groups.insert(groups.end(), above.begin(), above.end());
    }
    return groups;
}

UnitsGroup::Groups UnitsGroup::EnumerateDescending(bool includeSelf) const {
    Groups groups;
    if (includeSelf) groups.push_back(this);
    for (const auto& subgroup : subgroups) {
        const Groups below = subgroup->EnumerateDescending(true);
        groups.insert(groups.end(), below.begin(), below.end());
    }
    return groups;
}

std::vector<const ParamId*> UnitsGroup::GetCountParamIds(bool includeSelf) const {
    std::vector<const ParamId*> ids;
    // Groups without the param are skipped, so positions in the result need not match those of the
    // walk. A shared ancestor reached along two paths contributes its param twice.
    for (const UnitsGroup* group : EnumerateAscending(includeSelf)) AppendNonEmpty(ids, group->countParam);
    return ids;
}

std::vector<const ParamId*> UnitsGroup::GetCapacityParamIds(bool includeSelf) const {
    std::vector<const ParamId*> ids;
    for (const UnitsGroup* group : EnumerateAscending(includeSelf)) AppendNonEmpty(ids, group->capacityParam);
    return ids;
}

std::vector<const ParamId*> UnitsGroup::GetExitsCountParamIds(bool includeSelf) const {
    std::vector<const ParamId*> ids;
    for (const UnitsGroup* group : EnumerateAscending(includeSelf)) {
        AppendNonEmpty(ids, group->exitsCountParam);
    }
    return ids;
}

std::vector<const ParamId*> UnitsGroup::UnitParamIdsRecursive() const {
    std::vector<const ParamId*> ids;
    // Ancestors come first, the reverse of EnumerateAscending: a chain of root, middle and leaf
    // gives the root's params, then the middle's, then the leaf's.
    for (const UnitsGroup* parent : supergroups) {
        const auto above = parent->UnitParamIdsRecursive();
        ids.insert(ids.end(), above.begin(), above.end());
    }
    ids.insert(ids.end(), unitParams.begin(), unitParams.end());
    return ids;
}

bool UnitsGroup::IsGroupParamIdSelf(const ParamId* id) const {
    return std::find(unitParams.begin(), unitParams.end(), id) != unitParams.end();
}

int UnitsGroup::Height() const {
    int height = 0;
    // A group over a leaf (height 0) and a subgroup of height 1 gets max(1, 2) = 2.
    for (const auto& subgroup : subgroups) height = std::max(height, subgroup->Height() + 1);
    return height;
}

int UnitsGroup::CompareTo(const UnitsGroup& other) const {
    if (this == &other) return 0;
    const int height = Height();
    const int otherHeight = other.Height();
    if (height != otherHeight) return height < otherHeight ? -1 : 1;
    return CompareNames(Name(), other.Name());
}

bool UnitsGroup::IsStrictlyBelow(const UnitsGroup& ancestor) const {
    for (const auto& subgroup : ancestor.subgroups) {
        if (subgroup.Get() == this || IsStrictlyBelow(*subgroup.Get())) return true;
    }
    return false;
}

bool operator<(const UnitsGroup& lhs, const UnitsGroup& rhs) {
    // This is only a partial order: of two siblings neither is below the other, so a sort needs
    // CompareTo instead.
    return lhs.IsStrictlyBelow(rhs);
}

bool operator<=(const UnitsGroup& lhs, const UnitsGroup& rhs) {
    return lhs == rhs || lhs < rhs;
}

bool operator>=(const UnitsGroup& lhs, const UnitsGroup& rhs) {
    return lhs <= rhs;
}

bool IsWithin(const UnitsGroup* group, const UnitsGroup* of) {
    return group && of && *group <= *of;
}

}  // namespace bw
