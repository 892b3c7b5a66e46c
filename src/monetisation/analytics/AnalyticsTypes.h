#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The scene components that screen authors attach analytics with.
class AnalyticsTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
