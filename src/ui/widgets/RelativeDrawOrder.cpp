/*
 * Awake finds the two canvases, and Start sets the sorting once; if either is missing, nothing
 * changes.
 */
#include "ui/widgets/RelativeDrawOrder.h"

#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace bw {

void RelativeDrawOrder::Fields(engine::FieldVisitor& v) {
    v("order", order);
}

void RelativeDrawOrder::Awake() {
    engine::UiNode* node = WidgetNode(*this, {});
    if (!node) return;
    canvas = node->GetComponent<engine::Canvas>();
    // The search begins at the parent, as from this node it could find the node's own canvas.
    if (node->Parent()) relativeCanvas = engine::Canvas::Nearest(*node->Parent());
}

void RelativeDrawOrder::Start() {
    engine::Canvas* own = canvas.Get();
    const engine::Canvas* relative = relativeCanvas.Get();
    if (!own || !relative) return;
    own->overrideSorting = true;
    own->sortingOrder = relative->sortingOrder + order;
}

}  // namespace bw
