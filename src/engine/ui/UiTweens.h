#pragma once

#include <memory>

#include "engine/tween/Shake.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

// Tweens of UI elements, each linked to its node's life so that it ends when the node is destroyed.
namespace UiTweens {

std::shared_ptr<Tweener<glm::vec2>> AnchoredPosition(TweenManager& tweens, UiNode& node, glm::vec2 to,
                                                     double seconds);
std::shared_ptr<Tweener<glm::vec2>> SizeDelta(TweenManager& tweens, UiNode& node, glm::vec2 to,
                                              double seconds);
std::shared_ptr<Tweener<glm::vec2>> Scale(TweenManager& tweens, UiNode& node, glm::vec2 to, double seconds);
// Turns the node to an angle in degrees the short or the long way, as the numbers go (720 is two turns).
std::shared_ptr<Tweener<float>> Rotation(TweenManager& tweens, UiNode& node, float toDegrees, double seconds);
std::shared_ptr<Tweener<Color>> GraphicColor(TweenManager& tweens, Graphic& graphic, Color to,
                                             double seconds);
// Shakes the anchored position about where it is (see Shaker).
std::shared_ptr<Shaker> ShakeAnchoredPosition(TweenManager& tweens, UiNode& node, glm::vec2 strength,
                                              double seconds, int vibrato, bool fadeOut);
// Its target is the group (TweenManager::Kill stops the fades of a group).
std::shared_ptr<Tweener<float>> GroupAlpha(TweenManager& tweens, CanvasGroup& group, float to,
                                           double seconds);

}  // namespace UiTweens
}  // namespace bw::engine
