/*
 * Lays children out in equal cells. Sizes and Arrange both get their column count from Columns and
 * cap it at the number of children, so the size asked for and the placing follow the same rule.
 * Rows then follow by rounding up.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiNode.h"

namespace bw::engine {

int GridLayoutGroup::Columns(float width, int count) const {
    // Also the divisor below, so a count under 1 is taken as 1.
    const int fixed = std::max(constraintCount, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            // Rounded up so that the rows suffice: 7 children in 3 rows need 3 columns.
            return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible:
            break;
    }
    const float inner = width - padding.left - padding.right;
    // A row has one gap fewer than cells, so one spacing is added before dividing: inner width
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small addend keeps rounding from
    // losing a column that just fits.
    const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

LayoutSizes GridLayoutGroup::Sizes(UiContext&, float width) {
    const int count = static_cast<int>(LayoutChildren().size());
    // At least 1 even without children, since the row count divides by it.
    const int columns = std::min(Columns(width, count), std::max(count, 1));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const glm::vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    const glm::vec2 cells{columns * cellSize.x + std::max(columns - 1, 0) * spacing.x,
                          rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    return LayoutSizes{pad + cells, pad + cells, {0, 0}};
}

void GridLayoutGroup::Arrange(UiContext&) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const RectF rect = Node().LayoutRect();
    const int count = static_cast<int>(children.size());
    const int columns = std::min(Columns(rect.w, count), count);
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 used{columns * cellSize.x + (columns - 1) * spacing.x,
                         rows * cellSize.y + (rows - 1) * spacing.y};
    const glm::vec2 inner{rect.w - padding.left - padding.right, rect.h - padding.top - padding.bottom};
    // The alignment factor shares out the space left over: 40 spare at 0.5 shifts the block by 20.
    // The block moves as a whole, so a short last row still begins at its left edge.
    const float startX = padding.left + (inner.x - used.x) * AnchorColumn(childAlignment);
    const float startY = padding.top + (inner.y - used.y) * AnchorRow(childAlignment);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 goes to column 1 of row 1, both counted from 0.
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[static_cast<size_t>(i)], startX + column * (cellSize.x + spacing.x),
              startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace bw::engine
