#pragma once

namespace bw {

namespace engine {
class ScrollRect;
class UiNode;
}  // namespace engine

class ScrollRectExtension {
public:
    // The vertical normalized position (1 top, 0 bottom) at which the top edge of `element`, a node in
    // the content of `self`, meets the top of the viewport; 1 when the content fits in the viewport.
    // Reads the last layout pass.
    static float GetElementNormalizePosition(const engine::ScrollRect& self, const engine::UiNode& element);
};

}  // namespace bw
