#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class Sequence;
class UiCanvasGroup;
class UiImage;
class UiLayoutElement;
class UiText;
}  // namespace engine

class GameMessage;

// One toast of the location's messages: filled from the message, it grows in and fades in, stays for the
// message's show time, fades and shrinks out and destroys itself, all in game time, so it waits while the
// game is paused. Every part is optional; a toast without a canvas group shows at once and goes after the
// show time.
class GameMessageUI final : public engine::Component {
public:
    // Growing and shrinking, and fading in and out, in seconds.
    static constexpr double ResizeSeconds = 0.125;
    static constexpr double FadeSeconds = 0.381966;

    engine::Handle<engine::UiLayoutElement> layoutElement;
    engine::Handle<engine::UiCanvasGroup> group;
    engine::Handle<engine::UiImage> background;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiImage> iconBackground;
    engine::Handle<engine::UiText> titleLabel;
    engine::Handle<engine::UiText> messageLabel;
    // The source badge, hidden in the template and shown for a message with a source icon.
    engine::Handle<engine::SceneObject> sourceObject;
    engine::Handle<engine::UiImage> sourceIcon;
    engine::Handle<engine::UiImage> sourceBorder;
    engine::Handle<engine::UiImage> sourceBackground;

    void Fields(engine::FieldVisitor& v) override;

    void Show(const GameMessage& message);
    // Destroys the toast.
    void Hide();

protected:
    void OnDestroy() override { life.Cancel(); }

private:
    void Fill(const GameMessage& message);
    engine::Task<> HideAfterAsync(double seconds, engine::CancellationToken token);

    std::shared_ptr<engine::Sequence> run;
    engine::CancellationSource life;
};

}  // namespace bw
