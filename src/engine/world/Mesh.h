#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"

namespace bw::engine {

// A triangle mesh in its object's local space: corners, their colours and texture coordinates (each
// optional, white and 0 when absent) and three corner indices per triangle. A mesh whose triangles are
// not whole or point past its corners is logged with its asset and drawn as nothing.
class Mesh final : public Asset {
public:
    std::vector<glm::vec3> vertices;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;

    // Whether the triangles are whole and every index names a corner.
    bool IsValid() const;

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

}  // namespace bw::engine
