#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class UiCanvasGroup;
class UiElement;
}  // namespace engine

// A card that turns between its back face and its front face: the body narrows to a sliver at half way
// while the face going away shrinks and fades out and the other grows and fades in.
class ProfileCardUI final : public engine::Component {
public:
    float flipDuration = 0.125f;
    engine::Handle<engine::UiElement> baseRect;
    engine::Handle<engine::UiElement> backRect;
    engine::Handle<engine::UiCanvasGroup> backGroup;
    engine::Handle<engine::UiElement> frontRect;
    engine::Handle<engine::UiCanvasGroup> frontGroup;
    // True shows the front face.
    bool isPresented = false;

    bool IsPresented() const { return isPresented; }
    float LastAnimatedT() const { return lastAnimatedT; }
    bool IsFlipping() const { return flipTweens.AnyActive(); }

    // Turns to the front (presented) or the back, at once or over the flip's duration from where the last
    // turn left it.
    void SetPresented(bool presented, bool animated);
    void SwitchPresented() { SetPresented(!isPresented, true); }
    // Draws the turn at t (0: the back face, 1: the front face).
    void Set(float t);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    float lastAnimatedT = 0;
    TweenSet flipTweens;
};

}  // namespace bw
