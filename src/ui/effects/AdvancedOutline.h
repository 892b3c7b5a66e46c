#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/MeshEffect.h"

namespace bw {

// An outline or shadow: copies of the graphic's mesh in a ring around it, in one colour, under the
// graphic. The integer part of `pattern` is the number of copies (at most MaxCopies), its fraction turns
// the ring by that part of one step; the copies lie radius² units out. The copies share the graphic's
// triangles, shifted to their block of vertices, and the graphic's own vertices wait in one list shared
// by all outlines, so a rebuild allocates nothing once the list and the graphic's mesh have grown.
class AdvancedOutline final : public engine::MeshEffect {
public:
    static constexpr size_t InitialCapacity = 256;
    static constexpr int MaxCopies = 64;

    engine::Color color{0, 0, 0, 0.5f};
    float radius = 1;
    float pattern = 8;
    bool useGraphicAlpha = true;

    void ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) override;
    // The list every outline builds in.
    static const std::vector<engine::UiVertex>& SharedList() { return Shared(); }

protected:
    bool MeshFieldsChanged() override { return watch.Take(color, radius, pattern, useGraphicAlpha); }

private:
    // The shift of each copy, worked out again only when the pattern or the radius changed.
    const std::vector<glm::vec3>& Shifts(int copies, float rotation);

    engine::LayoutWatch<engine::Color, float, float, bool> watch;
    std::vector<glm::vec3> shifts;
    float shiftsRotation = 0;
    float shiftsRadius = 0;

    static std::vector<engine::UiVertex>& Shared();
};

}  // namespace bw
