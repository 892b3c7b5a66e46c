#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"

namespace bw {
class UnitId;
}

namespace bw::minigame {

// A point of a level where a unit of `unitId` is made, moved by `offset` and turned by `rotate` (degrees).
class UnitSpawnPoint final : public engine::Component {
public:
    const UnitId* unitId = nullptr;
    glm::vec3 offset{0, 0, 0};
    glm::vec3 rotate{0, 0, 0};

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw::minigame
