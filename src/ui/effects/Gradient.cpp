#include "ui/effects/Gradient.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"
#include "ui/effects/VertexColor.h"

namespace bw {
namespace {

// The distance from the middle, in halves of the extent.
float Radial(float u, float w) {
    return glm::length(glm::vec2(2 * u - 1, 2 * w - 1));
}

}  // namespace

template <class Pick>
void Gradient::Colour(engine::UiMesh& mesh, Pick pick) const {
    // Copies, which the vertices' stores cannot change.
    const glm::vec2 low = min;
    const glm::vec2 scale = normalizer;
    for (engine::UiVertex& v : mesh.vertices) {
        const float u = (v.position.x - low.x) * scale.x;
        const float w = (v.position.y - low.y) * scale.y;
        v.color = QuantizeColor(pick(u, w).WithAlpha(v.color.a));
    }
}

void Gradient::ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) {
    if (!IsActiveAndEnabled()) return;
    if (static_cast<int>(style) < 0 || static_cast<int>(style) > static_cast<int>(Style::XYRadius2RGB)) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant("{0} = {1}", "Style", static_cast<int>(style)),
            graphic.Node().Name());
        return;
    }
    // The bounds of the vertices (each belongs to a triangle).
    min = max = {0, 0};
    if (!mesh.vertices.empty()) {
        min = max = glm::vec2(mesh.vertices.front().position);
        for (const engine::UiVertex& v : mesh.vertices) {
            min = glm::min(min, glm::vec2(v.position));
            max = glm::max(max, glm::vec2(v.position));
        }
    }
    // An extent under one unit counts as one, so a tiny mesh takes only part of the range.
    normalizer = 1.0f / glm::max(glm::vec2(1), max - min);
    switch (style) {
        case Style::Horizontal:
            Colour(mesh, [&](float u, float) { return gradient.Evaluate(u); });
            break;
        case Style::Vertical:
            Colour(mesh, [&](float, float w) { return gradient.Evaluate(w); });
            break;
        case Style::Diagonal:
            Colour(mesh, [&](float u, float w) { return gradient.Evaluate((u + w) / 2); });
            break;
        case Style::Codiagonal:
            Colour(mesh, [&](float u, float w) { return gradient.Evaluate((u + 1 - w) / 2); });
            break;
        case Style::Radial:
            Colour(mesh, [&](float u, float w) { return gradient.Evaluate(Radial(u, w)); });
            break;
        case Style::XYRadius2RGB:
            Colour(mesh, [&](float u, float w) { return engine::Color{u, w, Radial(u, w), 1}; });
            break;
    }
}

}  // namespace bw
