#pragma once

#include <cstdint>
#include <string>

#include "engine/text/TimeSpan.h"

namespace bw {

namespace engine {
class Color;
}

class LocationController;
class ParamId;
class ParamsInfo;

// What the research screens write the same way: the time left, the skip price, the group counts and the
// label of a location param.
class ResearchFormat {
public:
    // Hours of the day part, minutes and seconds, two digits each ("02:03:04" for 1 d 2 h 3 min 4 s); a
    // negative time as zero.
    static std::string Remaining(engine::TimeSpan remaining);
    // The authored full skip price; one below 1 is a content fault, logged under `source`, and costs 1.
    static double FullSkipPrice(double authored, const std::string& source);
    // The share left of the full price, truncated to whole crystals, at least 1 and at most the full price.
    static int32_t SkipPrice(double remainingShare, double fullPrice);
    // "<color=#RRGGBB>{researched}</color>/{total}".
    static std::string Count(int researched, int total, const engine::Color& color);
    // The root param's icon and value in white; false when the location has no such param.
    static bool ParamLabel(LocationController& location, const ParamsInfo* params, const ParamId* id,
                           std::string& label);
};

}  // namespace bw
