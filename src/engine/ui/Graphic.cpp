/*
 * Draws a graphic through two caches: a mesh in local units, rebuilt when its inputs change, and
 * its vertices in screen pixels, placed again when the mesh or the placement changes. A graphic
 * that cannot build a mesh is drawn directly instead.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/MeshEffect.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

void Graphic::DrawAsMesh(UiContext& context, const RectF& screenRect, float groupAlpha,
                         const std::vector<MeshEffect*>& effects) {
    const UiNode& node = Node();
    const RectF layout = node.LayoutRect();
    const glm::vec2 pivot = layout.Min() + layout.Size() * node.Rect().pivot;
    // Relative to the pivot, so moving the node changes the placement rather than the mesh. With x
    // 10, width 100 and pivot 0.5, the pivot is at 60 and local x is -50.
    const RectF local{layout.x - pivot.x, layout.y - pivot.y, layout.w, layout.h};
    // Asked at every draw, so that what it compares stays that of the last draw.
    const bool fieldsChanged = MeshFieldsChanged();
    const MeshInputs inputs{local, color, tint, groupAlpha, context.scale};
    if (meshDirty || fieldsChanged || !(inputs == builtFrom)) {
        if (!PopulateMesh(context, local, groupAlpha, mesh)) {
            // Stays dirty, so the next draw tries again instead of using a mesh that was not
            // built.
            meshDirty = true;
            Draw(context, screenRect, groupAlpha);
            return;
        }
        // Effects run only on a rebuild, in list order, each on the result of the one before.
        for (MeshEffect* effect : effects) effect->ModifyMesh(mesh, *this);
        builtFrom = inputs;
        meshDirty = false;
        // New vertices need placing even where the placement is unchanged.
        placedValid = false;
    }
    if (mesh.indices.empty() || !context.renderer) return;
    // Placed unturned: the UI root has the renderer turn a turned node's draws.
    const Placement placement{pivot, node.WorldScale(), node.ToAlignedWorld({0, 0}), context.scale,
                              context.screenSize.y};
    if (!placedValid || !(placement == placed)) {
        screen.resize(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const UiVertex& v = mesh.vertices[i];
            const glm::vec2 world = node.ToAlignedWorld(pivot + glm::vec2(v.position));
            // Screen y runs downwards: world y 100 at scale 2 on a screen 1920 high lands at 1720.
            screen[i] = {
                {world.x * context.scale, context.screenSize.y - world.y * context.scale}, v.color, v.uv};
        }
        placed = placement;
        placedValid = true;
    }
    context.renderer->DrawGeometry(MeshTexture(), screen, mesh.indices);
}

}  // namespace bw::engine
