/*
 * Copies the authored row settings to the layout group on the object's node.
 */
#include "engine/ui/UiHorizontalLayout.h"

#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

void UiHorizontalLayout::Fields(FieldVisitor& v) {
    v("Spacing", spacing);
    v("Padding", padding);
    v("Alignment", alignment);
}

void UiHorizontalLayout::Apply(HorizontalLayoutGroup& row) {
    row.spacing = spacing;
    // One value serves all four sides: a padding of 8 insets the row by 8 on each.
    row.padding = {padding, padding, padding, padding};
    row.childAlignment = alignment;
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
}

}  // namespace bw::engine
