/*
 * Visits a mesh's fields and checks that its indices form whole triangles over existing corners.
 */
#include "engine/world/Mesh.h"

#include "engine/log/Log.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"

namespace bw::engine {

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) return false;
    }
    return true;
}

void Mesh::Fields(FieldVisitor& v) {
    v("Vertices", vertices);
    v("Colors", colors);
    v("Uvs", uvs);
    v("Triangles", triangles);
}

void Mesh::OnEnable() {
    if (IsValid()) return;
    Log::Error("Mesh '" + AssetPath() + "' has triangles that are not whole or name missing corners", "Mesh");
    // Only the triangles are dropped: the corners still give MeshRenderer its bounds, while its
    // Draw returns early on the empty list.
    triangles.clear();
}

}  // namespace bw::engine
