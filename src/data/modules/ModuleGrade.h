#pragma once

#include <vector>

#include "data/params/ParamEffect.h"
#include "data/params/ParamId.h"

namespace bw {

// One grade (level) of a module: the effects that hold while it is the next one to build, those that hold
// from the start of its construction on (its price among them, a negative grading effect on the soft
// money), and those that hold once it is reached.
class ModuleGrade {
public:
    using Effects = std::vector<ParamEffect>;

    ModuleGrade() = default;
    ModuleGrade(Effects before, Effects grading, Effects after)
        : beforeEffects(std::move(before)),
          gradingEffects(std::move(grading)),
          afterEffects(std::move(after)) {}

    const Effects& BeforeEffects() const { return beforeEffects; }
    const Effects& GradingEffects() const { return gradingEffects; }
    const Effects& AfterEffects() const { return afterEffects; }
    // Everything that holds once the grade is reached: the grading effects, then the after effects.
    Effects SinceGradingEffects() const;

    // The first effect on the param in each list; false (and the effect untouched) without one.
    bool TryGetBefore(const ParamId* param, ParamEffect& effect) const {
        return Find(beforeEffects, param, effect);
    }
    bool TryGetGrading(const ParamId* param, ParamEffect& effect) const {
        return Find(gradingEffects, param, effect);
    }
    bool TryGetAfter(const ParamId* param, ParamEffect& effect) const {
        return Find(afterEffects, param, effect);
    }
    // Grading effects first, then after effects.
    bool TryGetSince(const ParamId* param, ParamEffect& effect) const;
    // Before effects, then grading, then after.
    bool TryGet(const ParamId* param, ParamEffect& effect) const;

    // The remote balance adds effects this way.
    void AddAfterEffect(const ParamEffect& effect) { afterEffects.push_back(effect); }
    // The remote balance rewrites values in place.
    Effects& MutableGradingEffects() { return gradingEffects; }
    Effects& MutableAfterEffects() { return afterEffects; }

private:
    static bool Find(const Effects& effects, const ParamId* param, ParamEffect& effect);

    Effects beforeEffects;
    Effects gradingEffects;
    Effects afterEffects;
};

}  // namespace bw
