#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the shop's lots (with the reward kinds they deliver) and the looks of the offer modals known to a
// type registry.
class ShopTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
