#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::ItemOverlaysTypes {

// The overlays of the items made, the isolator and the supply carts, under the names the content gives
// them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::ItemOverlaysTypes
