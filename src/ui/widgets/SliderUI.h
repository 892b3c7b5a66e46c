#pragma once

#include "engine/objects/Component.h"
#include "engine/render/Color.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class Graphic;
class Slider;
}  // namespace engine

// The slider of its object, moved to a new value at once or over `duration`: while it moves, its fill
// flashes to the active colour and back to the passive one.
class SliderUI final : public engine::Component {
public:
    engine::Color passiveColor = engine::Color::White();
    engine::Color activeColor = engine::Color::White();
    float duration = 0.5f;

    void Refresh(float minValue, float maxValue, float targetValue, bool isAnimated);
    engine::Slider* Slider() const { return slider.Get(); }
    bool IsAnimating() const { return tweens.AnyActive(); }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    PartRef<engine::Slider> slider;
    PartRef<engine::Graphic> fillGraphic;
    TweenSet tweens;
};

}  // namespace bw
