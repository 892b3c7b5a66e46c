#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The day and night, weather, tree and door components of location scenes.
class EnvironmentTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
