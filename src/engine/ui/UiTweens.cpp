#include "engine/ui/UiTweens.h"

namespace bw::engine::UiTweens {
namespace {

template <class T, class Get, class Set>
std::shared_ptr<Tweener<T>> Linked(TweenManager& tweens, const UiNode& owner, Get get, Set set, T to,
                                   double seconds) {
    auto tween = tweens.To<T>(std::move(get), std::move(set), to, seconds);
    tween->SetLink(owner.Life());
    return tween;
}

}  // namespace

std::shared_ptr<Tweener<glm::vec2>> AnchoredPosition(TweenManager& tweens, UiNode& node, glm::vec2 to,
                                                     double seconds) {
    return Linked<glm::vec2>(
        tweens, node, [&node] { return node.Rect().anchoredPosition; },
        [&node](const glm::vec2& v) { node.Rect().anchoredPosition = v; }, to, seconds);
}

std::shared_ptr<Tweener<glm::vec2>> SizeDelta(TweenManager& tweens, UiNode& node, glm::vec2 to,
                                              double seconds) {
    return Linked<glm::vec2>(
        tweens, node, [&node] { return node.Rect().sizeDelta; },
        [&node](const glm::vec2& v) { node.Rect().sizeDelta = v; }, to, seconds);
}

std::shared_ptr<Tweener<glm::vec2>> Scale(TweenManager& tweens, UiNode& node, glm::vec2 to, double seconds) {
    return Linked<glm::vec2>(
        tweens, node, [&node] { return node.Rect().localScale; },
        [&node](const glm::vec2& v) { node.Rect().localScale = v; }, to, seconds);
}

std::shared_ptr<Tweener<Color>> GraphicColor(TweenManager& tweens, Graphic& graphic, Color to,
                                             double seconds) {
    return Linked<Color>(
        tweens, graphic.Node(), [&graphic] { return graphic.color; },
        [&graphic](const Color& c) { graphic.color = c; }, to, seconds);
}

std::shared_ptr<Tweener<float>> GroupAlpha(TweenManager& tweens, CanvasGroup& group, float to,
                                           double seconds) {
    return Linked<float>(
        tweens, group.Node(), [&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; },
        to, seconds);
}

}  // namespace bw::engine::UiTweens
