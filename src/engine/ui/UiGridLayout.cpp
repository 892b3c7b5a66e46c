/*
 * Copies the authored grid fields to the layout group on the object's node.
 */
#include "engine/ui/UiGridLayout.h"

#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"

namespace bw::engine {

void UiGridLayout::Fields(FieldVisitor& v) {
    v("CellSize", cellSize);
    v("Spacing", spacing);
    v("Columns", columns);
}

void UiGridLayout::Apply(GridLayoutGroup& grid) {
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.childAlignment = TextAnchor::UpperCenter;
    // With columns 3 the count is fixed at 3; zero or a negative number gives a flexible grid and
    // a count of 1.
    grid.constraint =
        columns > 0 ? GridLayoutGroup::Constraint::FixedColumnCount : GridLayoutGroup::Constraint::Flexible;
    grid.constraintCount = columns > 0 ? columns : 1;
}

}  // namespace bw::engine
