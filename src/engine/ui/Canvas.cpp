/*
 * Names render modes and finds canvases by climbing the node tree.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiNode.h"

namespace bw::engine {

std::string_view Canvas::RenderModeName(RenderMode mode) {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay:
            return "ScreenSpaceOverlay";
        case RenderMode::ScreenSpaceCamera:
            return "ScreenSpaceCamera";
        case RenderMode::WorldSpace:
            return "WorldSpace";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

Canvas* Canvas::Nearest(const UiNode& node) {
    return node.GetComponentInParent<Canvas>();
}

// Climbs to the very top, each canvas found replacing the last, so the outermost wins and nested
// ones are passed over.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const UiNode* n = Node().Parent(); n; n = n->Parent()) {
        if (Canvas* c = n->GetComponent<Canvas>()) root = c;
    }
    return root;
}

}  // namespace bw::engine
