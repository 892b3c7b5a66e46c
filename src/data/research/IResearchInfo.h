#pragma once

#include <cstdint>

#include "data/research/ResearchGroup.h"
#include "data/research/ResearchId.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// One record of the research table: an area research or a talent.
class IResearchInfo {
public:
    virtual ~IResearchInfo() = default;

    virtual const ResearchGroup* Group() const = 0;
    virtual const ResearchId* Id() const = 0;
    // The study time of the first level.
    virtual engine::TimeSpan Duration() const = 0;
    virtual engine::TimeSpan GetDuration(int32_t level) const = 0;
};

}  // namespace bw
