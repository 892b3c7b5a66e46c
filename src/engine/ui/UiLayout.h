#pragma once

#include <glm/vec2.hpp>

#include "engine/render/RectF.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiContext.h"

namespace bw::engine {

class UiNode;

// The layout pass: places a node in its parent (or in the screen for a root), sizes it by its content-size
// fitter, arranges its children by its layout group, and works out its scale, alpha, raycast and
// interactable flags from its canvas groups, its turn from its own rotation and those above, and its clip
// from the masks above it (the box around a turned mask).
class UiLayout {
public:
    static LayoutSizes Sizes(UiNode& node, UiContext& context, float width);
    // Lays out the node and its whole subtree. rootRect: the rectangle of a node without parent (the
    // screen in canvas units).
    static void Layout(UiNode& node, UiContext& context, const RectF& rootRect);
    // Lays out only what changed below a root since its last pass (see UiNode), with the same result as
    // laying out all of it; the components of the nodes above what was laid out get their AfterLayout
    // too. An unchanged tree is only walked.
    static void Update(UiNode& root, UiContext& context, const RectF& rootRect);

private:
    static void FindChanges(UiNode& node);
    static void MarkChanged(UiNode& node);
    static void LayoutChanged(UiNode& node, UiContext& context, const RectF& rootRect);
    static void AfterLayout(UiNode& node, UiContext& context);
    static void PlaceTurn(UiNode& node, glm::vec2 alignedPivot, glm::vec2 parentScale);
};

}  // namespace bw::engine
