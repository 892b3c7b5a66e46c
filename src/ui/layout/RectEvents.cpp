/*
 * Compares the size after a layout pass with the last one recorded; the impossible starting size
 * makes the first pass count as a change.
 */
#include "ui/layout/RectEvents.h"

#include "engine/ui/UiNode.h"

namespace bw {

void RectEvents::AfterLayout(engine::UiContext&) {
    const glm::vec2 size = Node().LayoutRect().Size();
    if (size == laidOutSize) return;
    // Recorded before the enabled check, so a change made while disabled is not raised later.
    laidOutSize = size;
    if (IsActiveAndEnabled()) onDimensionsChange.Raise();
}

}  // namespace bw
