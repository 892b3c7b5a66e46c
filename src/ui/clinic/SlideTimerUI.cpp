/*
 * Feeds a countdown label and decides from the same remaining time whether its panel is in view.
 * SetTimerRemain is the driver: it writes the text, then calls Show, which acts only when the
 * wanted state differs from isShow. A change moves three things: the panel's anchors, the label's
 * alpha and the preferred size in the layout. Awake must run first, since it records the full size
 * that showing restores.
 */
#include "ui/clinic/SlideTimerUI.h"

#include <cmath>
#include <memory>

#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiNode.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

// Measured in widths of the panel's parent: at 1.618 the anchors run from -1.618 to -0.618, wholly
// left of the parent.
constexpr float HiddenShift = 1.618034f;
constexpr double SizeDuration = 0.125;

}  // namespace

void SlideTimerUI::Fields(engine::FieldVisitor& v) {
    v("slidePanel", slidePanel);
    v("timerLabel", timerLabel);
    v("showSeconds", showSeconds);
    v("animationDuration", animationDuration);
    v("slideFadeDelay", slideFadeDelay);
    v("layoutElement", layoutElement);
}

void SlideTimerUI::Awake() {
    if (layoutElement.Get()) {
        // The full size has to be read before the Show call below collapses it. Hiding keeps the
        // width and sets only the height to 0.
        showPreferredSize = PreferredSize();
        hidePreferredSize = glm::vec2(showPreferredSize.x, 0);
    }
    // Show returns early when the state is unchanged, so the flag is first set to the opposite to
    // make the hidden pose really apply.
    isShow = true;
    Show(false, false);
}

// The cached pointer is used only while its node's lifetime holds; otherwise the graphic is looked
// up again. A failed lookup leaves the cache empty, so the next call searches and logs again, and
// callers must accept null.
engine::Graphic* SlideTimerUI::LabelGraphic() {
    if (labelGraphic && labelGraphicLife.IsAlive()) return labelGraphic;
    UiLocalizeText* label = timerLabel.Get();
    engine::UiElement* element = label ? engine::UiElement::Of(label->Object()) : nullptr;
    labelGraphic = element ? element->Node().GetComponent<engine::Graphic>() : nullptr;
    if (!labelGraphic) {
        engine::Log::Error("UnitsDeliveryUI: timerLabelGraphicBuffer is null!", Object().Name());
        return nullptr;
    }
    labelGraphicLife = labelGraphic->Node().Life();
    return labelGraphic;
}

// Recovers the shift from the anchors that SetShift wrote: for a shift of 0.5 they are -0.5 and
// 0.5, and (1 + 0.5 - 0.5) / 2 gives 0.5 back. Without a panel it is 0.
float SlideTimerUI::Shift() const {
    engine::UiElement* panel = slidePanel.Get();
    if (!panel) return 0;
    const engine::RectTransform& rect = panel->Node().Rect();
    return (1 - rect.anchorMin.x - rect.anchorMax.x) / 2;
}

void SlideTimerUI::SetShift(float shift) {
    engine::UiElement* panel = slidePanel.Get();
    if (!panel) return;
    engine::RectTransform& rect = panel->Node().Rect();
    rect.anchorMin = glm::vec2(-shift, 0);
    rect.anchorMax = glm::vec2(1 - shift, 1);
    panel->Node().SetLayoutDirty();
}

// Prefers the live layout element and falls back on the widget's own fields while there is none.
glm::vec2 SlideTimerUI::PreferredSize() const {
    engine::UiLayoutElement* widget = layoutElement.Get();
    engine::LayoutElement* element = widget ? widget->Get() : nullptr;
    if (element) return {element->preferredWidth, element->preferredHeight};
    return widget ? glm::vec2(widget->preferredWidth, widget->preferredHeight) : glm::vec2(0, 0);
}

void SlideTimerUI::SetPreferredSize(glm::vec2 size) {
    engine::UiLayoutElement* widget = layoutElement.Get();
    engine::LayoutElement* element = widget ? widget->Get() : nullptr;
    if (!element) return;
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
}

void SlideTimerUI::Show(bool show, bool animated) {
    if (show == isShow) return;
    isShow = show;
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!animated || !tweens) {
        panelTweens.Kill();
        labelTweens.Kill();
        SetShift(show ? 0.0f : HiddenShift);
        if (engine::Graphic* graphic = LabelGraphic()) graphic->color.a = show ? 1.0f : 0.0f;
        SetPreferredSize(show ? showPreferredSize : hidePreferredSize);
        return;
    }
    // Earlier tweens go first, or a half-finished slide out would keep writing the same anchors,
    // alpha and size as the new slide in.
    panelTweens.Kill();
    labelTweens.Kill();
    const double duration = animationDuration;
    auto slide = std::make_shared<engine::Tweener<float>>([this] { return Shift(); },
                                                          [this](const float& s) { SetShift(s); },
                                                          show ? 0.0f : HiddenShift, duration);
    slide->SetEase(show ? engine::Ease::OutBack : engine::Ease::InExpo);
    slide->SetLink(Life());
    tweens->Play(slide);
    panelTweens.Add(slide);
    if (engine::Graphic* graphic = LabelGraphic()) {
        auto fade = std::make_shared<engine::Tweener<float>>(
            [graphic] { return graphic->color.a; }, [graphic](const float& a) { graphic->color.a = a; },
            show ? 1.0f : 0.0f, duration);
        // The label appears late in the slide: with the default values the delay is 0.381966 *
        // 0.7, about 0.27 seconds. When hiding, it fades from the start.
        if (show) fade->SetDelay(duration * slideFadeDelay);
        // The callbacks hold the graphic and not this component, so the fade is linked to the
        // lifetime of the graphic's node.
        fade->SetLink(graphic->Node().Life());
        tweens->Play(fade);
        labelTweens.Add(fade);
    }
    auto size = std::make_shared<engine::Tweener<glm::vec2>>(
        [this] { return PreferredSize(); }, [this](const glm::vec2& s) { SetPreferredSize(s); },
        show ? showPreferredSize : hidePreferredSize, SizeDuration);
    size->SetEase(engine::Ease::InOutSine);
    // Hidden, the timer gives its height back once it has slid and faded out.
    if (!show) size->SetDelay(duration);
    size->SetLink(Life());
    tweens->Play(size);
    panelTweens.Add(size);
}

void SlideTimerUI::SetTimerRemain(engine::TimeSpan remain) {
    if (remain < engine::TimeSpan()) remain = engine::TimeSpan();
    if (UiLocalizeText* widget = timerLabel.Get(); widget && widget->Get()) {
        widget->Get()->SetArgument(
            0,
            engine::FormatArg(engine::CompositeFormat::FormatInvariant(
                "{0:00}:{1:00}", static_cast<int64_t>(std::trunc(remain.TotalHours())), remain.Minutes())));
    }
    // Both bounds are exclusive: with the defaults the panel is in view between about 0.38 and 180
    // seconds. At 179 seconds the label reads 00:02, as seconds are dropped.
    const double seconds = remain.TotalSeconds();
    Show(seconds > animationDuration && seconds < showSeconds, true);
}

}  // namespace bw
