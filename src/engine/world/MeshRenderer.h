#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/render/Vertex.h"
#include "engine/world/Mesh.h"
#include "engine/world/Renderer.h"

namespace bw::engine {

// A mesh (a shape, a floor, a body part) drawn through the world camera as triangles, tinted by its
// colour and each slot's material, textured by the sprite a slot's material names.
class MeshRenderer final : public Renderer {
public:
    Mesh* SharedMesh() const { return mesh.Get(); }
    // Swaps the mesh shown (nullptr shows nothing).
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = AssetRef<Mesh>(std::move(value)); }

    Bounds WorldBounds() const override;
    void Draw(WorldDrawContext& context) override;

    void Fields(FieldVisitor& v) override;

private:
    AssetRef<Mesh> mesh;
    std::vector<Vertex> scratch;
};

}  // namespace bw::engine
