#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::UnitsScreensTypes {

// The kinds of the unit summary, its notices, the recovery block and the special units collection.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::UnitsScreensTypes
