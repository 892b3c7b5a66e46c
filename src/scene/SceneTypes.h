#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The scene components of location scenes, as scenes and templates in content/ name them, and the
// classes and interfaces under which a scene's scope registers them.
class SceneTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
