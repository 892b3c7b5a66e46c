#pragma once

#include <memory>
#include <utility>

#include "engine/objects/Lifetime.h"
#include "engine/tween/TweenManager.h"

namespace bw::engine {

// A tween from the value `get` reads to `to`, written through `set`, that dies silently with `owner`:
// the getter and setter capture the owner, so they must never run after it.
template <class T, class Get, class Set>
std::shared_ptr<Tweener<T>> LinkedTween(TweenManager& tweens, const LifetimeRef& owner, Get get, Set set,
                                        T to, double seconds) {
    auto tween = tweens.To<T>(std::move(get), std::move(set), to, seconds);
    tween->SetLink(owner);
    return tween;
}

}  // namespace bw::engine
