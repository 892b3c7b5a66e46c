#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// A grid of the object's children on its UI node: cells of one size with spacing, in a fixed number of
// columns (0: as many as fit the width), centred at the top.
class UiGridLayout final : public UiWidget<GridLayoutGroup> {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    int columns = 0;

    void Fields(FieldVisitor& v) override;

protected:
    void Apply(GridLayoutGroup& grid) override;
};

}  // namespace bw::engine
