#pragma once

#include <memory>

#include "engine/tween/TweenManager.h"
#include "ui/layout/RectGeometry.h"

namespace bw {

namespace engine {
class UiNode;
}

namespace GeometryTweenExtensions {

// Moves an element from its placement now to `target` over `duration`, through the unclamped
// interpolation, so that an overshooting ease overshoots the placement. Ends with the element.
std::shared_ptr<engine::Tweener<float>> TweenGeometry(engine::TweenManager& tweens, engine::UiNode& element,
                                                      const RectGeometry& target, double duration);

}  // namespace GeometryTweenExtensions
}  // namespace bw
