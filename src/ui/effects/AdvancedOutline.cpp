#include "ui/effects/AdvancedOutline.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/ui/Graphic.h"
#include "ui/effects/VertexColor.h"

namespace bw {
namespace {

constexpr float Threshold = 1.0f / 4096;

}  // namespace

std::vector<engine::UiVertex>& AdvancedOutline::Shared() {
    // Main thread only, as every mesh build.
    static std::vector<engine::UiVertex> list = [] {
        std::vector<engine::UiVertex> made;
        made.reserve(InitialCapacity);
        return made;
    }();
    return list;
}

const std::vector<glm::vec3>& AdvancedOutline::Shifts(int copies, float rotation) {
    if (static_cast<int>(shifts.size()) == copies && shiftsRotation == rotation && shiftsRadius == radius)
        return shifts;
    shifts.resize(static_cast<size_t>(copies));
    const float step = glm::two_pi<float>() / static_cast<float>(copies);
    const float distance = radius * radius;
    for (int j = 0; j < copies; ++j) {
        const float phi = step * rotation + step * static_cast<float>(j);
        shifts[static_cast<size_t>(j)] = {std::sin(phi) * distance, std::cos(phi) * distance, radius / 4096};
    }
    shiftsRotation = rotation;
    shiftsRadius = radius;
    return shifts;
}

void AdvancedOutline::ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) {
    if (!IsActiveAndEnabled() || mesh.indices.empty() || color.a < Threshold) return;
    // No copies (a pattern below 1, or not a number) leaves the mesh as it is.
    if (!(pattern >= 1)) return;
    const int copies = static_cast<int>(std::min(pattern, static_cast<float>(MaxCopies)));
    engine::Color outline = color;
    if (useGraphicAlpha) outline.a *= graphic.color.a;
    outline = QuantizeColor(outline);
    const float rotation = std::clamp(pattern - std::trunc(pattern), 0.0f, 1.0f);

    std::vector<engine::UiVertex>& own = Shared();
    own.assign(mesh.vertices.begin(), mesh.vertices.end());
    const size_t v = own.size();
    const size_t n = mesh.indices.size();
    const auto blocks = static_cast<size_t>(copies) + 1;
    // Block j of the triangles draws block j of the vertices; the graphic's own block goes last, drawn
    // over the ring. Block 0 keeps the indices as they are.
    mesh.indices.resize(n * blocks);
    for (size_t j = 1; j < blocks; ++j) {
        const int shift = static_cast<int>(v * j);
        for (size_t t = 0; t < n; ++t) mesh.indices[j * n + t] = mesh.indices[t] + shift;
    }
    mesh.vertices.resize(v * blocks);
    std::copy(own.begin(), own.end(), mesh.vertices.begin() + static_cast<std::ptrdiff_t>(v * (blocks - 1)));
    const std::vector<glm::vec3>& shifts = Shifts(copies, rotation);
    for (size_t j = 0; j + 1 < blocks; ++j) {
        const glm::vec3 shift = shifts[j];
        engine::UiVertex* block = mesh.vertices.data() + j * v;
        for (size_t i = 0; i < v; ++i) block[i] = {own[i].position + shift, outline, own[i].uv};
    }
    own.clear();
}

}  // namespace bw
