#pragma once

#include <vector>

#include "ui/widgets/Badge.h"

namespace bw {

class ResearchGroup;

// A badge about some research groups: the groups it was authored with, and those the card that holds it
// adds before its first show.
class ResearchBadge : public Badge {
public:
    std::vector<const ResearchGroup*> trackedGroups;

    void AddTrackedGroup(const ResearchGroup* group);
    void RemoveTrackedGroup(const ResearchGroup* group);
    bool Tracks(const ResearchGroup* group) const;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
