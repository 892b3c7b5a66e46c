#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::ShopScreenTypes {

// The shop's screens and tiles as content names them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::ShopScreenTypes
