/*
 * Maps a number in a range to a position from 0 to 1 and back. Setters and pointer input meet in
 * Set, which stores the value and moves the visuals before it notifies, so listeners see both up
 * to date. Update places the fill and handle again, which covers range or direction changes that
 * leave the value as it was.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiNode.h"

namespace bw::engine {

void Slider::SetRange(float minimum, float maximum) {
    minValue = minimum;
    maxValue = maximum;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
}

void Slider::Set(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float clamped = std::clamp(v, lo, hi);
    if (wholeNumbers) clamped = std::round(clamped);
    // An unchanged value raises no signal, so a listener may set the same value back without a
    // loop.
    if (clamped == value) return;
    value = clamped;
    UpdateVisuals();
    if (notify) OnValueChanged.Raise(value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // A reversed range works too: from 10 to 0, the value 7 gives (7 - 10) / (0 - 10) = 0.3.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::SetFromPointer(const UiPointer& pointer) {
    if (!IsInteractable()) return;
    // Along the fill's parent (the fill area) when there is one, else along the slider itself.
    const UiNode& area = fillRect && fillRect->Parent() ? *fillRect->Parent() : Node();
    const RectF r = area.WorldRect();
    // An area without width or height yields 0 instead of a division by zero.
    const float t = direction == Direction::LeftToRight ? (r.w > 0 ? (pointer.canvas.x - r.x) / r.w : 0)
                                                        : (r.h > 0 ? (pointer.canvas.y - r.y) / r.h : 0);
    SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const UiPointer& pointer) {
    Selectable::OnPointerDown(pointer);
    SetFromPointer(pointer);
}

void Slider::OnDrag(const UiPointer& pointer) {
    SetFromPointer(pointer);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    if (fillRect) {
        RectTransform& fill = fillRect->Rect();
        fill.anchorMin = {0, 0};
        fill.anchorMax = {1, 1};
        // Only the far anchor on the slider's axis follows the value: 30 in 0 to 120 ends the fill
        // at a quarter of its parent.
        fill.anchorMax[axis] = t;
    }
    if (handleRect) {
        RectTransform& handle = handleRect->Rect();
        handle.anchorMin[axis] = handle.anchorMax[axis] = t;
        handle.anchoredPosition[axis] = 0;
    }
}

void Slider::Update(UiContext& context) {
    UpdateVisuals();
    Selectable::Update(context);
}

}  // namespace bw::engine
