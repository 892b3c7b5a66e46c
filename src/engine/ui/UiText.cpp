/*
 * Copies the stored text settings into the widget that UiWidget::Awake made; later changes to
 * these fields need another Apply.
 */
#include "engine/ui/UiText.h"

#include "engine/render/ColorField.h"

namespace bw::engine {

void UiText::Fields(FieldVisitor& v) {
    v("Text", text);
    v("FontSize", fontSize);
    v("Color", color);
    v("Alignment", alignment);
}

void UiText::Apply(Text& target) {
    target.SetText(text);
    target.fontSize = fontSize;
    target.color = color;
    target.alignment = alignment;
}

}  // namespace bw::engine
