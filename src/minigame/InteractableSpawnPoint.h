#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"

namespace bw::minigame {

class InteractableId;

// A point of a level where an object of `id` (a chest, the portal) is made, moved by `offset`.
class InteractableSpawnPoint final : public engine::Component {
public:
    const InteractableId* id = nullptr;
    glm::vec3 offset{0, 0, 0};

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw::minigame
