/*
 * Tells subgroups who their parents are and orders groups by their place in the hierarchy, then by
 * name.
 */
#include "data/UnitsGroup.h"

#include <algorithm>

namespace bw {

void UnitsGroup::OnEnable() {
    for (const auto& reference : subgroups) {
        UnitsGroup* subgroup = reference.Get();
        if (!subgroup) continue;
        auto& parents = subgroup->supergroups;
        // The search keeps a parent from being listed twice when OnEnable runs again or a subgroup
        // is referenced twice.
        if (std::find(parents.begin(), parents.end(), this) == parents.end()) parents.push_back(this);
    }
}

// Recurses through operator<=, so lhs is found at any depth; the subgroups must form no cycle, or
// the descent may not end.
bool operator<(const UnitsGroup& lhs, const UnitsGroup& rhs) {
    return std::any_of(rhs.subgroups.begin(), rhs.subgroups.end(), [&lhs](const auto& reference) {
        const UnitsGroup* subgroup = reference.Get();
        return subgroup && lhs <= *subgroup;
    });
}

bool operator<=(const UnitsGroup& lhs, const UnitsGroup& rhs) {
    return &lhs == &rhs || lhs < rhs;
}

int UnitsGroup::CompareTo(const UnitsGroup& other) const {
    if (*this < other) return -1;
    if (other < *this) return 1;
    const int byName = Name().compare(other.Name());
    return byName < 0 ? -1 : (byName > 0 ? 1 : 0);
}

}  // namespace bw
