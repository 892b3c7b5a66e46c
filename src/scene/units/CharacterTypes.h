#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The looks of unit bodies (skin presets and group skins) and the characters that are not units:
// managers, the dog and the director.
class CharacterTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
