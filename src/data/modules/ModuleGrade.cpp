/*
 * Builds the param lookups on one linear search and chains them with short-circuiting ORs, so a
 * match in an earlier list hides the same param in a later one. Matches are copied out, so
 * changing a result leaves the grade as it was.
 */
#include "data/modules/ModuleGrade.h"

namespace bw {

ModuleGrade::Effects ModuleGrade::SinceGradingEffects() const {
    Effects since = gradingEffects;
    since.insert(since.end(), afterEffects.begin(), afterEffects.end());
    return since;
}

bool ModuleGrade::TryGetSince(const ParamId* param, ParamEffect& effect) const {
    return Find(gradingEffects, param, effect) || Find(afterEffects, param, effect);
}

bool ModuleGrade::TryGet(const ParamId* param, ParamEffect& effect) const {
    return Find(beforeEffects, param, effect) || TryGetSince(param, effect);
}

bool ModuleGrade::Find(const Effects& effects, const ParamId* param, ParamEffect& effect) {
    for (const ParamEffect& candidate : effects) {
        if (candidate.ParamId() != param) continue;
        effect = candidate;
        return true;
    }
    return false;
}

}  // namespace bw
