/*
 * Keeps a list of playing tweens and advances them once per update. Callbacks may add or kill
 * tweens during a pass, so the loops run over a copy or a detached list and test each tween when
 * its turn comes. Finished tweens, and those that joined a sequence, leave the list at the end of
 * Update.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace bw::engine {

TweenManager::TweenManager(FrameLoop& loop) {
    // The callback holds this manager and the loop by address, so both must outlive its last call.
    frame = loop.Add(Phase::Update, [this, &loop] {
        const Time& time = loop.GetTime();
        Update(time.Delta(), time.UnscaledDelta());
    });
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Play(sequence);
    return sequence;
}

void TweenManager::Play(std::shared_ptr<Tween> tween) {
    if (tween) tweens.push_back(std::move(tween));
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    // A snapshot: tweens started by callbacks begin next frame.
    const auto playing = tweens;
    for (const auto& tween : playing) {
        if (!tween->IsActive() || tween->IsInSequence()) continue;
        try {
            tween->Advance(tween->IsUnscaled() ? unscaledDelta : scaledDelta);
        } catch (...) {
            Log::Exception(std::current_exception(), "TweenManager");
            // Killed without completing, so it neither throws again next frame nor runs its
            // on-complete.
            tween->Kill(false);
        }
    }
    // Works on the live list, which keeps tweens added by callbacks. The owner test also removes
    // paused tweens, which never reach the check in Goto.
    std::erase_if(tweens,
                  [](const auto& t) { return !t->IsActive() || t->IsInSequence() || !t->IsOwnerAlive(); });
}

int TweenManager::KillAll(bool complete) {
    // Emptied first, so tweens started by an on-complete land in the new list and survive.
    const auto all = std::exchange(tweens, {});
    int count = 0;
    for (const auto& tween : all) {
        if (!tween->IsActive() || tween->IsInSequence()) continue;
        ++count;
        try {
            tween->Kill(complete);
        } catch (...) {
            Log::Exception(std::current_exception(), "TweenManager");
        }
    }
    return count;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Null is the target of a tween that was given none, so it would match all of those.
    if (!target) return 0;
    // A snapshot: a tween's on-complete may start others.
    const auto playing = tweens;
    int count = 0;
    for (const auto& tween : playing) {
        if (!tween->IsActive() || tween->IsInSequence() || tween->Target() != target) continue;
        ++count;
        try {
            tween->Kill(complete);
        } catch (...) {
            Log::Exception(std::current_exception(), "TweenManager");
        }
    }
    return count;
}

// Tweens killed since the last Update may still be listed, hence the filter.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                          [](const auto& t) { return t->IsActive() && !t->IsInSequence(); }));
}

}  // namespace bw::engine
