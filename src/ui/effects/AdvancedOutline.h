#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/MeshEffect.h"

namespace bw {

// An outline or shadow: copies of the graphic's mesh in a ring around it, in one colour, under the
// graphic. The integer part of `pattern` is the number of copies, its fraction turns the ring by that
// part of one step; the copies lie radius² units out. All outlines build in one shared vertex list, so
// a rebuild allocates nothing once the list has grown.
class AdvancedOutline final : public engine::MeshEffect {
public:
    static constexpr size_t InitialCapacity = 256;

    engine::Color color{0, 0, 0, 0.5f};
    float radius = 1;
    float pattern = 8;
    bool useGraphicAlpha = true;

    void ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) override;
    // The list every outline builds in.
    static const std::vector<engine::UiVertex>& SharedList() { return Shared(); }

private:
    static std::vector<engine::UiVertex>& Shared();
};

}  // namespace bw
