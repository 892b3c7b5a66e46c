#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The real-money kinds the content names: the price, its trader and the restore button.
class RealMoneyTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
