#pragma once

#include <string_view>

#include "data/ParamEffect.h"

namespace bw {

// The generators of a location's needs as other services change them: each need param has a generation
// rate that sources multiply (a multiplier effect) or add to (any other effect), and a source's part is
// withdrawn whole, whatever its value. The location's needs implement it; garbage and bonuses use it.
class INecessityGenerators {
public:
    virtual ~INecessityGenerators() = default;
    virtual void AddEffect(std::string_view sourceName, const ParamEffect& effect) = 0;
    virtual void RemoveEffect(std::string_view sourceName, const ParamEffect& effect) = 0;
};

}  // namespace bw
