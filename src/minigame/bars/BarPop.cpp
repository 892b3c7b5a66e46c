/*
 * Drives a bar's size factor from 0 to 1 with a tween, holding at most one tween at a time.
 */
#include "minigame/bars/BarPop.h"

#include "engine/objects/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "ui/widgets/WidgetParts.h"

namespace bw::minigame {

BarPop::BarPop() = default;

BarPop::~BarPop() {
    // The tween's callbacks hold a raw this, so it is killed before the factor it writes is gone.
    Stop();
}

void BarPop::Grow(const engine::Component& bar) {
    Stop();
    engine::TweenManager* tweens = WidgetTweens(bar);
    if (!tweens) {
        factor = 1;
        return;
    }
    factor = 0;
    auto grow = std::make_shared<engine::Tweener<float>>(
        [this] { return factor; }, [this](const float& value) { factor = value; }, 1.0f, Duration);
    grow->SetEase(engine::Ease::OutBack);
    grow->SetLink(bar.Life());
    tweens->Play(grow);
    tween = grow;
}

void BarPop::Stop() {
    if (tween && tween->IsActive()) tween->Kill();
    tween.reset();
}

}  // namespace bw::minigame
