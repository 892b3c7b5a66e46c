#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the bonus kinds and their enumeration, the bonus reward, the gift and income-multiplier records
// and the style record known to a type registry.
class BonusTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
