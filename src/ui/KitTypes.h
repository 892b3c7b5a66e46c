#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The scene components of the UI kit (layout, controls, effects, utilities), by the names content gives
// them.
class KitTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
