#pragma once

#include <span>
#include <vector>

#include "data/params/ParamEffect.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The effects of one source, as configuration records hold them.
class ParamEffects {
public:
    ParamEffects() = default;
    explicit ParamEffects(std::vector<ParamEffect> effects) : effects(std::move(effects)) {}

    std::span<const ParamEffect> Effects() const { return effects; }
    // The first effect on that param; false (and none) without one.
    bool TryGet(const ParamId* param, const ParamEffect*& effect) const;

    void Fields(engine::FieldVisitor& v) { v("effects", effects); }

private:
    std::vector<ParamEffect> effects;
};

}  // namespace bw
