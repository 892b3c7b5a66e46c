/*
 * Builds one toast and plays its whole life. Show first writes the message into the widgets, then
 * lays the canvas out to learn how tall the filled toast is, and from that height queues a single
 * sequence of tweens. Where that sequence cannot be played, a cancellable wait takes its place;
 * both ways end in Hide, which destroys the toast's object.
 */
#include "ui/messages/GameMessageUI.h"

#include <glm/vec2.hpp>
#include <string>

#include "data/messages/GameMessage.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiText.h"

namespace bw {

namespace {

// The component and its widget each hold a color, so both are set to keep them equal; with no
// widget the component alone takes it.
void Paint(engine::UiImage* image, const engine::Color& color) {
    if (!image) return;
    image->color = color;
    if (engine::Image* widget = image->Get()) widget->color = color;
}

void Write(engine::UiText* label, const std::string& text, const engine::Color& color) {
    if (!label) return;
    label->text = text;
    label->color = color;
    if (engine::Text* widget = label->Get()) {
        widget->SetText(text);
        widget->color = color;
    }
}

}  // namespace

void GameMessageUI::Fields(engine::FieldVisitor& v) {
    v("layoutElement", layoutElement);
    v("group", group);
    v("background", background);
    v("icon", icon);
    v("iconBackground", iconBackground);
    v("titleLabel", titleLabel);
    v("messageLabel", messageLabel);
    v("sourceObject", sourceObject);
    v("sourceIcon", sourceIcon);
    v("sourceBorder", sourceBorder);
    v("sourceBackground", sourceBackground);
}

void GameMessageUI::Fill(const GameMessage& message) {
    Paint(background.Get(), message.BackgroundColor());
    if (engine::UiImage* image = icon.Get()) image->SetSprite(message.Icon());
    Paint(iconBackground.Get(), message.BackgroundIconColor());
    Write(titleLabel.Get(), message.TitleText(), message.TitleColor());
    Write(messageLabel.Get(), message.MessageText(), message.MessageColor());
    engine::UiImage* source = sourceIcon.Get();
    // A message without a source icon leaves the badge as the template has it, so the template
    // must keep it hidden.
    if (source && !message.SourceIcon().empty()) {
        source->SetSprite(message.SourceIcon());
        Paint(sourceBorder.Get(), message.SourceBorderColor());
        Paint(sourceBackground.Get(), message.SourceBackgroundColor());
        if (engine::SceneObject* badge = sourceObject.Get()) badge->SetActive(true);
    }
}

void GameMessageUI::Show(const GameMessage& message) {
    Fill(message);
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    auto* ui = GetWorld().Services().Find<engine::UiRoot>();
    engine::UiElement* element = engine::UiElement::Of(Object());
    const double showSeconds = message.ShowTime().TotalSeconds();
    // Must come after Fill and before the height is read: this pass measures the toast with the
    // message's own texts.
    if (element && ui) ui->LayOutNow(element->Node());
    engine::UiCanvasGroup* fade = group.Get();
    engine::CanvasGroup* alpha = fade ? fade->Get() : nullptr;
    // Without a group (or a tween player) nothing fades: the toast shows at once for its time.
    if (!alpha || !tweens) {
        HideAfterAsync(showSeconds, life.Token()).Forget();
        return;
    }
    run = tweens->CreateSequence();
    // The setters below hold raw widget pointers and the last callback holds this, so the sequence
    // is tied to the component's life.
    run->SetLink(Life());
    engine::LayoutElement* size = layoutElement.Get() ? layoutElement->Get() : nullptr;
    // The height the template gives the toast, as laid out; the authored one where nothing laid it out.
    float height = element ? element->Node().LayoutRect().h : 0.0f;
    // Has to be read before setSize writes 0 into preferredHeight. For example, a laid-out height
    // of 0 with a preferred height of 80 gives 80; if neither is above 0, the element's
    // sizeDelta.y is taken.
    if (height <= 0 && size && size->preferredHeight > 0) height = size->preferredHeight;
    if (height <= 0 && element) height = element->Node().Rect().sizeDelta.y;
    auto setSize = [size](const glm::vec2& value) {
        if (!size) return;
        size->preferredWidth = value.x;
        size->preferredHeight = value.y;
    };
    // The start state is set by hand because the fade-in is only the second step: without it the
    // toast would be opaque while it grows.
    setSize({-1, 0});
    alpha->alpha = 0;
    auto setAlpha = [alpha](const float& value) { alpha->alpha = value; };
    // The steps run one after another, and the show time counts only the fully visible part. A
    // message of 3 seconds lasts 0.125 + 0.381966 + 3 + 0.381966 + 0.125, about 4.01 seconds in
    // all.
    run->Append(tweens->FromTo<glm::vec2>(setSize, {-1, 0}, {-1, height}, ResizeSeconds));
    auto fadeIn = tweens->FromTo<float>(setAlpha, 0, 1, FadeSeconds);
    fadeIn->SetEase(engine::Ease::InOutSine);
    run->Append(fadeIn);
    run->AppendInterval(showSeconds);
    auto fadeOut = tweens->FromTo<float>(setAlpha, 1, 0, FadeSeconds);
    fadeOut->SetEase(engine::Ease::InOutSine);
    run->Append(fadeOut);
    auto shrink = tweens->FromTo<glm::vec2>(setSize, {-1, height}, {-1, 0}, ResizeSeconds);
    shrink->SetEase(engine::Ease::InOutSine);
    run->Append(shrink);
    // Stays the last step, since it destroys the object whose widgets the steps before it write
    // to.
    run->AppendCallback([this] { Hide(); });
}

// OnDestroy cancels the token, so a toast destroyed during the wait is not hidden a second time
// from here.
engine::Task<> GameMessageUI::HideAfterAsync(double seconds, engine::CancellationToken token) {
    // The wait's result goes into a variable before it is tested: awaited inside the condition itself,
    // the routine crashed on resumption with GCC 12.
    const bool waited = co_await engine::Delay(seconds, engine::TimeKind::Scaled, token).NoThrow();
    if (waited) Hide();
}

void GameMessageUI::Hide() {
    // A repeated call while the object is already being destroyed does nothing.
    if (!Object().IsDestroying()) GetWorld().Destroy(Object());
}

}  // namespace bw
