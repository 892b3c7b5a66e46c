#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace bw::engine {

// Plays tweens: each frame it moves every playing tween on by the frame's scaled or unscaled time, drops
// those that completed, were killed or lost their owner, and keeps a failing tween from stopping the rest.
class TweenManager {
public:
    TweenManager() = default;
    // Updates itself in every frame's update phase.
    explicit TweenManager(FrameLoop& loop);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A value tween from the getter's value at its start to end.
    template <class T>
    std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                                   T end, double duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Play(tween);
        return tween;
    }
    // A value tween between two fixed values.
    template <class T>
    std::shared_ptr<Tweener<T>> FromTo(typename Tweener<T>::Setter setter, T from, T end, double duration) {
        auto tween = std::make_shared<Tweener<T>>(nullptr, std::move(setter), end, duration);
        tween->From(from);
        Play(tween);
        return tween;
    }
    std::shared_ptr<Sequence> CreateSequence();

    // Starts playing a tween made elsewhere; a tween that joins a sequence later leaves the manager.
    void Play(std::shared_ptr<Tween> tween);

    void Update(double scaledDelta, double unscaledDelta);
    // Kills every tween; returns how many.
    int KillAll(bool complete = false);
    // Kills the playing tweens of one target (Tween::SetTarget); returns how many.
    int Kill(const void* target, bool complete = false);
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens;
    Subscription frame;
};

}  // namespace bw::engine
