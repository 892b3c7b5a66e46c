#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The unit components of location scenes and unit templates, and the units view's registration in a
// scene's scope.
class UnitViewTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
