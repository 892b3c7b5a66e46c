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

void AdvancedOutline::ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) {
    if (!IsActiveAndEnabled() || mesh.indices.empty() || color.a < Threshold) return;
    std::vector<engine::UiVertex>& list = Shared();
    list.clear();
    for (int index : mesh.indices) list.push_back(mesh.vertices[static_cast<size_t>(index)]);
    engine::Color outline = color;
    if (useGraphicAlpha) outline.a *= graphic.color.a;
    outline = QuantizeColor(outline);
    const int copies = static_cast<int>(pattern);
    const float rotation = std::clamp(pattern - std::trunc(pattern), 0.0f, 1.0f);
    if (copies > 0) {
        const size_t v = list.size();
        list.resize(v * static_cast<size_t>(copies + 1));
        // The graphic's own mesh goes last, drawn over the ring.
        std::copy_n(list.begin(), v,
                    list.begin() + static_cast<std::ptrdiff_t>(v * static_cast<size_t>(copies)));
        const float step = glm::two_pi<float>() / static_cast<float>(copies);
        const float distance = radius * radius;
        for (int j = 0; j < copies; ++j) {
            const float phi = step * rotation + step * static_cast<float>(j);
            const glm::vec3 shift{std::sin(phi) * distance, std::cos(phi) * distance, radius / 4096};
            const size_t begin = v * static_cast<size_t>(j);
            for (size_t i = 0; i < v; ++i) {
                engine::UiVertex& vertex = list[begin + i];
                vertex.position = list[i + v * static_cast<size_t>(copies)].position + shift;
                vertex.color = outline;
            }
        }
    }
    mesh.SetTriangleList(list);
    list.clear();
}

}  // namespace bw
