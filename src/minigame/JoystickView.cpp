/*
 * Drives the on-screen stick from two reactive values of the input controller. Going active shows
 * the frame and puts the base under the pointer; positions that arrive while active move only the
 * knob. Both paths bring the screen point into the area's units with ToLayout and relate it to the
 * base through BasePlacement, so base and knob are measured from the same origin.
 */
#include "minigame/JoystickView.h"

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/ui/UiElement.h"
#include "minigame/InputController.h"
#include "minigame/JoystickGeometry.h"
#include "ui/layout/ElementNode.h"

namespace bw::minigame {

void JoystickView::Fields(engine::FieldVisitor& v) {
    v("rootFrame", rootFrame);
    v("area", area);
    v("background", background);
    v("joystick", joystick);
}

void JoystickView::Inject(engine::Container& container) {
    inputController = container.TryResolve<InputController>();
}

void JoystickView::Start() {
    // The resting place is read before subscribing, as a drag overwrites the anchored position and
    // hiding needs the old one.
    if (engine::UiElement* base = background.Get())
        backgroundStartPosition = base->Node().Rect().anchoredPosition;
    if (engine::SceneObject* frame = rootFrame.Get()) frame->SetActive(false);
    if (!inputController) return;
    active = inputController->IsInputActive.OnChanged().Subscribe(Listener<const bool&>(
        ListenerKey::Of<&JoystickView::OnActive>(this), Life(), [this](const bool& on) { OnActive(on); }));
    position = inputController->InitedInputPosition().OnChanged().Subscribe(Listener<const glm::vec2&>(
        ListenerKey::Of<&JoystickView::OnPosition>(this), Life(), [this](const glm::vec2& at) {
            // The controller publishes a drag's first position before its activity, so that one is
            // skipped here: the base is not yet placed under it.
            if (inputController && inputController->IsInputActive.Value()) OnPosition(at);
        }));
}

void JoystickView::OnDestroy() {
    active.Reset();
    position.Reset();
    inputController = nullptr;
}

glm::vec2 JoystickView::ToLayout(const engine::UiNode& node, glm::vec2 screen) const {
    const engine::UiRoot* ui = WorldUi(*this);
    if (!ui) return {0, 0};
    const float scale = ui->ScaleOf(node);
    // Pixels become canvas units and y is flipped to point up: at scale 2 on a screen 1000 high,
    // pixel (300, 200) becomes (150, 400).
    const glm::vec2 canvasPoint{screen.x / scale,
                                (static_cast<float>(ui->Screen().Size().y) - screen.y) / scale};
    return node.ToLayout(canvasPoint);
}

JoystickView::Placement JoystickView::BasePlacement(const engine::UiNode& areaNode,
                                                    const engine::RectTransform& base) {
    const engine::RectF parent = areaNode.LayoutRect();
    // The pivot picks the point between the two anchors that the anchored position counts from.
    // Stretched anchors also add their share of the parent to the size: a parent 400 wide, anchors
    // 0 to 1 and a sizeDelta of -100 give 300.
    const glm::vec2 anchor = base.anchorMin + (base.anchorMax - base.anchorMin) * base.pivot;
    return {parent.Min() + parent.Size() * anchor,
            base.sizeDelta + parent.Size() * (base.anchorMax - base.anchorMin)};
}

void JoystickView::OnActive(bool on) {
    engine::UiElement* base = background.Get();
    engine::UiElement* knob = joystick.Get();
    if (engine::SceneObject* frame = rootFrame.Get()) frame->SetActive(on);
    // Handled before the area and the controller are checked, so hiding restores the stick even
    // when either is absent.
    if (!on) {
        if (base) base->Node().Rect().anchoredPosition = backgroundStartPosition;
        if (knob) knob->Node().Rect().anchoredPosition = {0, 0};
        return;
    }
    engine::UiElement* place = area.Get();
    if (!base || !place || !inputController) return;
    // The base's pivot goes where the drag began, in the area's units (the anchored position's).
    engine::RectTransform& rect = base->Node().Rect();
    const glm::vec2 wanted = ToLayout(place->Node(), inputController->InitedInputPosition().Value());
    rect.anchoredPosition = wanted - BasePlacement(place->Node(), rect).reference;
}

void JoystickView::OnPosition(glm::vec2 screen) {
    engine::UiElement* base = background.Get();
    engine::UiElement* knob = joystick.Get();
    engine::UiElement* place = area.Get();
    if (!base || !knob || !place) return;
    const engine::RectTransform& rect = base->Node().Rect();
    const Placement placed = BasePlacement(place->Node(), rect);
    // Steps from the pivot to the middle of the base: a pivot of 0 on a width of 200 adds 100, a
    // pivot of 0.5 adds nothing.
    const glm::vec2 centre =
        placed.reference + rect.anchoredPosition + placed.size * (glm::vec2(0.5f) - rect.pivot);
    knob->Node().Rect().anchoredPosition =
        KnobPosition(ToLayout(place->Node(), screen) - centre, placed.size);
}

}  // namespace bw::minigame
