/*
 * Sets up the column from the stored fields plus fixed choices: children are stretched to the
 * column's width, and spare height is not shared out among them.
 */
#include "engine/ui/UiVerticalLayout.h"

#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

void UiVerticalLayout::Fields(FieldVisitor& v) {
    v("Spacing", spacing);
    v("Padding", padding);
    v("ControlHeight", controlHeight);
    v("Alignment", alignment);
}

void UiVerticalLayout::Apply(VerticalLayoutGroup& column) {
    column.spacing = spacing;
    // One number serves all four sides.
    column.padding = {padding, padding, padding, padding};
    column.childAlignment = alignment;
    column.childControlWidth = true;
    column.childControlHeight = controlHeight;
    column.childForceExpandWidth = true;
    column.childForceExpandHeight = false;
}

}  // namespace bw::engine
