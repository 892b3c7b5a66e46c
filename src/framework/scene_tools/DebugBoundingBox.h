#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Color.h"

namespace bw {

// A box drawn around an object while authoring a scene; it only carries its data, the game reads none of
// it.
class DebugBoundingBox final : public engine::Component {
public:
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 size{1.0f};
        void Fields(engine::FieldVisitor& v);
    };

    engine::Color color = engine::Color::White();
    Box bounds;
    // Whether the box is also drawn while the game runs in the editor.
    bool playmode = false;

    void Fields(engine::FieldVisitor& v) override;

    // Makes the component known to a type registry, so that templates and scenes can hold it.
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
