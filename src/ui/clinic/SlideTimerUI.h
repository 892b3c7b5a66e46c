#pragma once

#include <glm/vec2.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/text/TimeSpan.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class Graphic;
class UiElement;
class UiLayoutElement;
}  // namespace engine

class UiLocalizeText;

// A countdown label that slides in from the left once less than `showSeconds` remain, and slides out when
// no more than its own animation's length is left; hidden, it takes no height in its layout.
class SlideTimerUI final : public engine::Component {
public:
    engine::Handle<engine::UiElement> slidePanel;
    engine::Handle<UiLocalizeText> timerLabel;
    int32_t showSeconds = 180;
    float animationDuration = 0.381966f;
    float slideFadeDelay = 0.7f;
    engine::Handle<engine::UiLayoutElement> layoutElement;

    // Shows whole hours and minutes; a negative remain as zero.
    void SetTimerRemain(engine::TimeSpan remain);
    void Show(bool show, bool animated);
    bool IsShown() const { return isShow; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    engine::Graphic* LabelGraphic();
    void SetShift(float shift);
    float Shift() const;
    void SetPreferredSize(glm::vec2 size);
    glm::vec2 PreferredSize() const;

    glm::vec2 showPreferredSize{0, 0};
    glm::vec2 hidePreferredSize{0, 0};
    bool isShow = false;
    engine::Graphic* labelGraphic = nullptr;
    engine::LifetimeRef labelGraphicLife;
    TweenSet panelTweens;
    TweenSet labelTweens;
};

}  // namespace bw
