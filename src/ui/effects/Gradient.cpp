#include "ui/effects/Gradient.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"
#include "ui/effects/VertexColor.h"

namespace bw {

void Gradient::ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) {
    if (!IsActiveAndEnabled()) return;
    if (static_cast<int>(style) < 0 || static_cast<int>(style) > static_cast<int>(Style::XYRadius2RGB)) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant("{0} = {1}", "Style", static_cast<int>(style)),
            graphic.Node().Name());
        return;
    }
    std::vector<engine::UiVertex> list = mesh.TriangleList();
    min = max = {0, 0};
    if (!list.empty()) {
        min = max = glm::vec2(list.front().position);
        for (const engine::UiVertex& v : list) {
            min = glm::min(min, glm::vec2(v.position));
            max = glm::max(max, glm::vec2(v.position));
        }
    }
    // An extent under one unit counts as one, so a tiny mesh takes only part of the range.
    normalizer = 1.0f / glm::max(glm::vec2(1), max - min);
    for (engine::UiVertex& v : list) {
        const float u = (v.position.x - min.x) * normalizer.x;
        const float w = (v.position.y - min.y) * normalizer.y;
        const float radial = glm::length(glm::vec2(2 * u - 1, 2 * w - 1));
        engine::Color c;
        switch (style) {
            case Style::Horizontal:
                c = gradient.Evaluate(u);
                break;
            case Style::Vertical:
                c = gradient.Evaluate(w);
                break;
            case Style::Diagonal:
                c = gradient.Evaluate((u + w) / 2);
                break;
            case Style::Codiagonal:
                c = gradient.Evaluate((u + 1 - w) / 2);
                break;
            case Style::Radial:
                c = gradient.Evaluate(radial);
                break;
            case Style::XYRadius2RGB:
                c = {u, w, radial, 1};
                break;
        }
        const float alpha = v.color.a;
        v.color = QuantizeColor(c.WithAlpha(alpha));
    }
    mesh.SetTriangleList(list);
}

}  // namespace bw
