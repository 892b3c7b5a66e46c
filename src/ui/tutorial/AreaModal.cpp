/*
 * Places the opening of a tap screen and counts the taps on it. Start links the opening's button
 * to Tap, which updates the count and raises the event, and OnDestroy drops that link. SetArea
 * works on the element directly and does nothing while the handle is empty.
 */
#include "ui/tutorial/AreaModal.h"

#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "ui/modals/CanvasModal.h"

namespace bw {

void AreaModal::Fields(engine::FieldVisitor& v) {
    v("area", area);
}

AreaModal& AreaModal::SetArea(std::optional<glm::vec2> normalizedSize,
                              std::optional<glm::vec2> normalizedPosition,
                              std::optional<glm::vec2> normalizedAnchor) {
    engine::UiElement* opening = area.Get();
    if (!opening) return *this;
    const glm::vec2 size = normalizedSize.value_or(glm::vec2(1, 1));
    const glm::vec2 position = normalizedPosition.value_or(glm::vec2(0.5f, 0.5f));
    const glm::vec2 anchor = normalizedAnchor.value_or(glm::vec2(0.5f, 0.5f));
    // The anchor splits the size around the position: size 0.5, position 0.5 and anchor 0.5 give
    // 0.25 to 0.75, while anchor 0 gives 0.5 to 1.
    const glm::vec2 min = position - size * anchor;
    const glm::vec2 max = position + size * (glm::vec2(1, 1) - anchor);
    opening->anchorMin = min;
    opening->anchorMax = max;
    opening->anchoredPosition = {0, 0};
    opening->sizeDelta = {0, 0};
    opening->Node().Rect().Set(min, max, {0, 0}, {0, 0});
    opening->Node().SetLayoutDirty();
    return *this;
}

void AreaModal::Tap() {
    // Counted before the event, so a listener reading TapCount already sees this tap.
    ++tapCount;
    onTap.Raise();
}

void AreaModal::Start() {
    engine::UiElement* opening = area.Get();
    if (auto* button = opening ? opening->Node().GetComponent<engine::Button>() : nullptr)
        tapSubscription = button->OnClick.Connect([this] { Tap(); });
}

void AreaModal::OnDestroy() {
    tapSubscription = {};
}

void AreaModal::Dispose() {
    if (auto* modal = Object().GetComponent<CanvasModal>()) modal->Hide();
}

}  // namespace bw
