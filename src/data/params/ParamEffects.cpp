/*
 * Looks up one source's effect on a param by linear search, comparing ids by address; the pointer
 * handed out refers into the held vector.
 */
#include "data/params/ParamEffects.h"

#include <algorithm>

namespace bw {

bool ParamEffects::TryGet(const ParamId* param, const ParamEffect*& effect) const {
    auto found = std::find_if(effects.begin(), effects.end(),
                              [param](const ParamEffect& candidate) { return candidate.ParamId() == param; });
    effect = found != effects.end() ? &*found : nullptr;
    return effect != nullptr;
}

}  // namespace bw
