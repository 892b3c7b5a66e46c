#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// Every kind the game's content names, from the engine's objects up to the location scenes and the
// screens: what the executable registers before it reads content/, and what a test or benchmark of shipped
// content needs.
class GameTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
