#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/MeshEffect.h"

namespace bw {

// Moves the four corners of a graphic by offsets (canvas units) and its mesh with them, bilinearly. Each
// vertex moves by its own position alone, so the vertices are moved where they are, shared or not.
class Distortion final : public engine::MeshEffect {
public:
    glm::vec2 OffsetLeftBottom() const { return offsetLeftBottom; }
    void SetOffsetLeftBottom(glm::vec2 value) {
        offsetLeftBottom = value;
        SetMeshDirty();
    }
    glm::vec2 OffsetLeftTop() const { return offsetLeftTop; }
    void SetOffsetLeftTop(glm::vec2 value) {
        offsetLeftTop = value;
        SetMeshDirty();
    }
    glm::vec2 OffsetRightBottom() const { return offsetRightBottom; }
    void SetOffsetRightBottom(glm::vec2 value) {
        offsetRightBottom = value;
        SetMeshDirty();
    }
    glm::vec2 OffsetRightTop() const { return offsetRightTop; }
    void SetOffsetRightTop(glm::vec2 value) {
        offsetRightTop = value;
        SetMeshDirty();
    }

    void ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) override;

private:
    glm::vec2 offsetLeftBottom{0, 0};
    glm::vec2 offsetLeftTop{0, 0};
    glm::vec2 offsetRightBottom{0, 0};
    glm::vec2 offsetRightTop{0, 0};
};

}  // namespace bw
