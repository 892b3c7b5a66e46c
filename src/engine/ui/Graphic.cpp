#include "engine/ui/Graphic.h"

#include "engine/render/Vertex.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

void Graphic::DrawAsMesh(UiContext& context, const RectF& screenRect, float groupAlpha,
                         const std::vector<MeshEffect*>& effects) {
    const UiNode& node = Node();
    const RectF layout = node.LayoutRect();
    const glm::vec2 pivot = layout.Min() + layout.Size() * node.Rect().pivot;
    const RectF local{layout.x - pivot.x, layout.y - pivot.y, layout.w, layout.h};
    UiMesh mesh;
    if (!PopulateMesh(context, local, groupAlpha, mesh)) {
        Draw(context, screenRect, groupAlpha);
        return;
    }
    for (MeshEffect* effect : effects) effect->ModifyMesh(mesh, *this);
    if (mesh.indices.empty() || !context.renderer) return;
    std::vector<Vertex> screen;
    screen.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        const glm::vec2 world = node.ToWorld(pivot + glm::vec2(v.position));
        screen.push_back(
            {{world.x * context.scale, context.screenSize.y - world.y * context.scale}, v.color, v.uv});
    }
    context.renderer->DrawGeometry(MeshTexture(), screen, mesh.indices);
}

}  // namespace bw::engine
