#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace bw::engine {

class UiNode;

// A value between a minimum and a maximum (whole numbers when asked), set by pressing or dragging along
// the slider. The fill is stretched from the start to the value; the handle sits at the value.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, BottomToTop };

    UiNode* fillRect = nullptr;
    UiNode* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    Signal<float> OnValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float minimum, float maximum);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void Update(UiContext& context) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(const UiPointer& pointer);
    void UpdateVisuals();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

}  // namespace bw::engine
