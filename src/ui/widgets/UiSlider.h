#pragma once

#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiWidget.h"

namespace bw {

// A slider as content names it: the node of `fill` stretched from the start to the value. Bars that only
// show a value leave it not interactable.
class UiSlider final : public engine::UiWidget<engine::Slider> {
public:
    engine::Handle<engine::UiElement> fill;
    bool interactable = false;
    engine::Slider::Direction direction = engine::Slider::Direction::LeftToRight;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Apply(engine::Slider& slider) override;
};

}  // namespace bw
