/*
 * Keeps a list of tracked groups, compared by address, that derived badges query through Tracks.
 */
#include "ui/clinic/ResearchBadge.h"

#include <algorithm>

#include "data/research/ResearchGroups.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void ResearchBadge::AddTrackedGroup(const ResearchGroup* group) {
    // Null and already tracked groups are skipped, so adding a group twice leaves one entry.
    if (group && !Tracks(group)) trackedGroups.push_back(group);
}

void ResearchBadge::RemoveTrackedGroup(const ResearchGroup* group) {
    std::erase(trackedGroups, group);
}

bool ResearchBadge::Tracks(const ResearchGroup* group) const {
    // Null is never tracked.
    return group && std::find(trackedGroups.begin(), trackedGroups.end(), group) != trackedGroups.end();
}

void ResearchBadge::Fields(engine::FieldVisitor& v) {
    Badge::Fields(v);
    v("trackedGroups", trackedGroups);
}

}  // namespace bw
