#include "ui/widgets/UiScrollRect.h"

#include "engine/objects/HandleField.h"

namespace bw {

void UiScrollRect::Fields(engine::FieldVisitor& v) {
    v("Content", content);
    v("Horizontal", horizontal);
    v("Vertical", vertical);
}

void UiScrollRect::Apply(engine::ScrollRect& scroll) {
    scroll.horizontal = horizontal;
    scroll.vertical = vertical;
    if (engine::UiElement* element = content.Get()) scroll.content = &element->Node();
}

}  // namespace bw
