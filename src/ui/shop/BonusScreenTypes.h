#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::BonusScreenTypes {

// The bonus screens (offline bank, income multiplier, gift) and the reward effects as content names them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::BonusScreenTypes
