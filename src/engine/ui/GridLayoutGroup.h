#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutWatch.h"

namespace bw::engine {

// Children in cells of one size, row by row from the upper left. The column count fits the width
// (flexible) or is fixed, directly or through a fixed row count.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    LayoutSizes Sizes(UiContext& context, float width) override;
    void Arrange(UiContext& context) override;
    bool TakeLayoutChange() override {
        return watch.Take(padding, childAlignment, cellSize, spacing, constraint, constraintCount);
    }

private:
    int Columns(float width, int count) const;

    LayoutWatch<Padding, TextAnchor, glm::vec2, glm::vec2, Constraint, int> watch;
};

}  // namespace bw::engine
