#include "ui/widgets/UiSlider.h"

#include "engine/objects/HandleField.h"

namespace bw {

void UiSlider::Fields(engine::FieldVisitor& v) {
    v("Fill", fill);
    v("Interactable", interactable);
    v("Direction", direction);
}

void UiSlider::Apply(engine::Slider& slider) {
    slider.interactable = interactable;
    slider.direction = direction;
    if (engine::UiElement* element = fill.Get()) slider.fillRect = &element->Node();
}

}  // namespace bw
