/*
 * Builds tweens from a getter, a setter and an end value over one property of a UI node, its
 * graphic or its group. The closures hold plain references, so each tween is linked to the node's
 * life and must not outlive it. Callers get the shared tween back and can go on setting it up.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/LinkedTween.h"

namespace bw::engine::UiTweens {
std::shared_ptr<Tweener<glm::vec2>> AnchoredPosition(TweenManager& tweens, UiNode& node, glm::vec2 to,
                                                     double seconds) {
    return LinkedTween<glm::vec2>(
        tweens, node.Life(), [&node] { return node.Rect().anchoredPosition; },
        [&node](const glm::vec2& v) { node.Rect().anchoredPosition = v; }, to, seconds);
}

std::shared_ptr<Tweener<glm::vec2>> SizeDelta(TweenManager& tweens, UiNode& node, glm::vec2 to,
                                              double seconds) {
    return LinkedTween<glm::vec2>(
        tweens, node.Life(), [&node] { return node.Rect().sizeDelta; },
        [&node](const glm::vec2& v) { node.Rect().sizeDelta = v; }, to, seconds);
}

std::shared_ptr<Tweener<glm::vec2>> Scale(TweenManager& tweens, UiNode& node, glm::vec2 to, double seconds) {
    return LinkedTween<glm::vec2>(
        tweens, node.Life(), [&node] { return node.Rect().localScale; },
        [&node](const glm::vec2& v) { node.Rect().localScale = v; }, to, seconds);
}

// The angle is tweened as a plain number with no wrapping at 360: from 350 to 10 the node turns
// back through 340 degrees, while from 350 to 370 it turns on through 20.
std::shared_ptr<Tweener<float>> Rotation(TweenManager& tweens, UiNode& node, float toDegrees,
                                         double seconds) {
    return LinkedTween<float>(
        tweens, node.Life(), [&node] { return node.Rect().localRotation; },
        [&node](const float& degrees) { node.Rect().localRotation = degrees; }, toDegrees, seconds);
}

// The link follows the life of the graphic's node, not of the graphic itself, so the graphic has
// to stay on that node while the tween runs.
std::shared_ptr<Tweener<Color>> GraphicColor(TweenManager& tweens, Graphic& graphic, Color to,
                                             double seconds) {
    return LinkedTween<Color>(
        tweens, graphic.Node().Life(), [&graphic] { return graphic.color; },
        [&graphic](const Color& c) { graphic.color = c; }, to, seconds);
}

std::shared_ptr<Shaker> ShakeAnchoredPosition(TweenManager& tweens, UiNode& node, glm::vec2 strength,
                                              double seconds, int vibrato, bool fadeOut) {
    auto shake = std::make_shared<Shaker>([&node] { return node.Rect().anchoredPosition; },
                                          [&node](const glm::vec2& v) { node.Rect().anchoredPosition = v; },
                                          strength, seconds, vibrato, fadeOut);
    // The Shaker is made here by hand, so its link is set here too, before it is handed to the
    // manager to play.
    shake->SetLink(node.Life());
    tweens.Play(shake);
    return shake;
}

std::shared_ptr<Tweener<float>> GroupAlpha(TweenManager& tweens, CanvasGroup& group, float to,
                                           double seconds) {
    auto tween = LinkedTween<float>(
        tweens, group.Node().Life(), [&group] { return group.alpha; },
        [&group](const float& a) { group.alpha = a; }, to, seconds);
    // The link ends the fade with the node, while the target is the key by which a running fade of
    // this group can be found and stopped earlier.
    tween->SetTarget(&group);
    return tween;
}

}  // namespace bw::engine::UiTweens
