#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Signal.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/UiComponent.h"

namespace bw::engine {

class UiNode;

// Moves a content node inside a viewport by dragging, kept within the content's edges. The normalized
// position is 0 at the left or bottom edge of the content and 1 at the right or top edge; on an axis where
// the content fits in the viewport it is 0 and the content stays at its left or top.
class ScrollRect final : public UiComponent {
public:
    UiNode* content = nullptr;
    UiNode* viewport = nullptr;  // the scroll rect's own node when not set
    bool horizontal = true;
    bool vertical = true;
    Signal<glm::vec2> OnValueChanged;

    glm::vec2 NormalizedPosition() const { return normalized; }
    // Applied in the next layout pass, once the content's size is known.
    void SetNormalizedPosition(glm::vec2 value) { pending = value; }
    void SetVerticalNormalizedPosition(float y) {
        pending = glm::vec2(pending ? pending->x : normalized.x, y);
    }
    void SetHorizontalNormalizedPosition(float x) {
        pending = glm::vec2(x, pending ? pending->y : normalized.y);
    }

    ScrollRect() : UiComponent(true) {}

    bool WantsDrag() const override { return true; }
    void OnDrag(const UiPointer& pointer) override;
    void AfterLayout(UiContext& context) override;
    // A position asked for, another content or viewport, or an axis switched on or off, needs a layout pass.
    bool TakeLayoutChange() override {
        return watch.Take(content, viewport, horizontal, vertical) || pending.has_value();
    }

private:
    UiNode& View() const;

    glm::vec2 normalized{0, 1};
    std::optional<glm::vec2> pending;
    LayoutWatch<UiNode*, UiNode*, bool, bool> watch;
};

}  // namespace bw::engine
