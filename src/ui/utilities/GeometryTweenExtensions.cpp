/*
 * Animates a placement by tweening a plain factor from 0 to 1 and applying the blend of two
 * rectangles.
 */
#include "ui/utilities/GeometryTweenExtensions.h"

#include "engine/ui/UiNode.h"

namespace bw::GeometryTweenExtensions {

std::shared_ptr<engine::Tweener<float>> TweenGeometry(engine::TweenManager& tweens, engine::UiNode& element,
                                                      const RectGeometry& target, double duration) {
    const RectGeometry source(element.Rect());
    auto tween = tweens.FromTo<float>(
        [&element, source, target](const float& t) {
            RectGeometry::LerpUnclamped(source, target, t).Apply(element);
        },
        0.0f, 1.0f, duration);
    // The callback holds a bare reference to the element, so the tween must not outlive it.
    tween->SetLink(element.Life());
    return tween;
}

}  // namespace bw::GeometryTweenExtensions
