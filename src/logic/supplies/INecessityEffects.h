#pragma once

#include <string>

#include "data/params/ParamEffect.h"

namespace bw {

// The rate at which a location's needs change (per generation period): garbage and bonuses put their
// effects on it under their source name, at most one addition and one multiplier per source and need. An
// effect on a param that is no need of the location is ignored. The needs controller implements it.
class INecessityEffects {
public:
    virtual ~INecessityEffects() = default;
    virtual void AddEffect(const std::string& sourceName, const ParamEffect& effect) = 0;
    virtual void RemoveEffect(const std::string& sourceName, const ParamEffect& effect) = 0;
};

}  // namespace bw
