#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/MeshEffect.h"
#include "engine/world/Gradient.h"

namespace bw {

// Colours a graphic's vertices from a colour range laid across its mesh: left to right, bottom to top,
// along either diagonal or outwards from the middle; or, for checking a mesh, its normalized position as
// red and green and its distance from the middle as blue. Each vertex keeps its alpha. A vertex's colour
// follows from its position alone, so the vertices are coloured where they are, shared or not.
class Gradient final : public engine::MeshEffect {
public:
    enum class Style {
        Horizontal = 0,
        Vertical = 1,
        Diagonal = 2,
        Codiagonal = 3,
        Radial = 4,
        XYRadius2RGB = 5
    };

    Style CurrentStyle() const { return style; }
    // Either setter has the graphics build their meshes again at their next draw.
    void SetCurrentStyle(Style value) {
        style = value;
        SetMeshDirty();
    }
    const engine::Gradient& Colors() const { return gradient; }
    void SetColors(engine::Gradient value) {
        gradient = std::move(value);
        SetMeshDirty();
    }

    void ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) override;

    // Of the last build.
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    glm::vec2 normalizer{1, 1};

private:
    // Each vertex's colour from its place across the mesh's bounds, keeping its alpha.
    template <class Pick>
    void Colour(engine::UiMesh& mesh, Pick pick) const;

    Style style = Style::Horizontal;
    engine::Gradient gradient;
};

}  // namespace bw
