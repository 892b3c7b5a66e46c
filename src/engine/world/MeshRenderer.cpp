/*
 * Draws a mesh by taking its corners from local space to the world and on to the screen, then
 * submitting the same triangles once per material slot. The transform is read afresh for bounds
 * and for drawing, so a moved object needs no notice. Light is sampled once, at the sort point, so
 * position within the mesh does not change its shade.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/render/ColorField.h"

namespace bw::engine {

void MeshRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v("Mesh", mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    const glm::vec3 origin = Object().GetTransform().Position();
    if (!mesh || mesh->vertices.empty()) return {origin, {0, 0, 0}};
    const glm::mat4 toWorld = Object().GetTransform().LocalToWorld();
    // Grows from a real corner; a box started at the world's origin would always stretch to
    // include it.
    Bounds bounds{glm::vec3(toWorld * glm::vec4(mesh->vertices.front(), 1)), {0, 0, 0}};
    for (const glm::vec3& corner : mesh->vertices)
        bounds.Encapsulate(glm::vec3(toWorld * glm::vec4(corner, 1)));
    return bounds;
}

void MeshRenderer::Draw(WorldDrawContext& context) {
    // A mesh made by code is checked here too: a bad index must never reach the renderer.
    if (!mesh || mesh->triangles.empty() || !mesh->IsValid()) return;
    const Mesh& shape = *mesh.Get();
    const glm::mat4 toWorld = Object().GetTransform().LocalToWorld();
    const Color light = context.lighting.At(SortPoint());
    ForEachPass([&](const Material* material) {
        const Color tint = PassColor(material, light);
        const Sprite* sprite = material && context.sprites && !material->texture.empty()
                                   ? context.sprites->Find(material->texture)
                                   : nullptr;
        // A sprite cut from a sheet maps the mesh's 0..1 coordinates onto its own region.
        RectF region{0, 0, 1, 1};
        // For a 64 pixel wide texture, a region at x 32 with width 16 becomes 0.5 and 0.25, so a
        // mesh u of 1 lands at 0.75.
        if (sprite && sprite->texture) {
            const float tw = static_cast<float>(sprite->texture->Width());
            const float th = static_cast<float>(sprite->texture->Height());
            region = {sprite->region.x / tw, sprite->region.y / th, sprite->region.w / tw,
                      sprite->region.h / th};
        }
        // Emptied for each pass, since the indices count from the first corner of this pass; the
        // member keeps its capacity for the next.
        scratch.clear();
        for (size_t i = 0; i < shape.vertices.size(); ++i) {
            const glm::vec3 world(toWorld * glm::vec4(shape.vertices[i], 1));
            const Color corner = i < shape.colors.size() ? shape.colors[i] * tint : tint;
            const glm::vec2 uv = i < shape.uvs.size() ? shape.uvs[i] : glm::vec2(0, 0);
            scratch.push_back(
                {context.ToScreen(world), corner, {region.x + uv.x * region.w, region.y + uv.y * region.h}});
        }
        context.renderer.DrawGeometry(sprite && sprite->texture ? sprite->texture.get() : nullptr, scratch,
                                      shape.triangles);
    });
}

}  // namespace bw::engine
