#pragma once

#include "engine/render/RectF.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiContext.h"

namespace bw::engine {

class UiNode;

// The layout pass: places a node in its parent (or in the screen for a root), sizes it by its content-size
// fitter, arranges its children by its layout group, and works out its scale, alpha, raycast and
// interactable flags from its canvas groups, and its clip from the masks above it.
class UiLayout {
public:
    static LayoutSizes Sizes(UiNode& node, UiContext& context, float width);
    // rootRect: the rectangle of a node without parent (the screen in canvas units).
    static void Layout(UiNode& node, UiContext& context, const RectF& rootRect);
};

}  // namespace bw::engine
