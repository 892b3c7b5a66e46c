/*
 * Turns the safe area's pixel edges into fractions of the screen. Anchors are fractions of the
 * parent, so the two agree when the parent fills the screen.
 */
#include "ui/layout/RectSafeAreaAdapter.h"

#include "ui/layout/ElementNode.h"

namespace bw {

void RectSafeAreaAdapter::OnEnable() {
    engine::UiNode* node = ElementNode(*this);
    engine::UiRoot* ui = WorldUi(*this);
    if (!node || !ui) return;
    const engine::RectF s = ui->Screen().SafeArea();
    const glm::vec2 size(ui->Screen().Size());
    // Guards the divisions below.
    if (size.x <= 0 || size.y <= 0) return;
    engine::RectTransform& rect = node->Rect();
    // A safe area from 100 to 1900 on a width of 2000 gives anchors 0.05 and 0.95; a side not
    // chosen keeps its anchor.
    if (impact & Left) rect.anchorMin.x = s.XMin() / size.x;
    if (impact & Right) rect.anchorMax.x = s.XMax() / size.x;
    if (impact & Bottom) rect.anchorMin.y = s.YMin() / size.y;
    if (impact & Top) rect.anchorMax.y = s.YMax() / size.y;
}

}  // namespace bw
