/*
 * Maps a time on a tween's timeline to what it shows. Goto takes off the delay, splits the rest
 * into a cycle number and a time within that cycle, and renders it. Advance and completing a
 * finite tween both go through Goto, while an endless one, having no end to go to, is finished
 * directly in Kill. Once killed is set, Goto does nothing more.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <utility>

namespace bw::engine {

Tween& Tween::SetEase(Ease value, float overshootOrAmplitude, float periodValue) {
    ease = value;
    // EaseAt prefers a custom curve whenever one is set, so choosing a named ease has to clear it.
    customEase = nullptr;
    overshoot = overshootOrAmplitude;
    period = periodValue;
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Loops is never 0, and any negative count becomes the one value the other methods test for.
    loops = count < 0 ? InfiniteLoops : (count == 0 ? 1 : count);
    loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool value) {
    unscaled = value;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(LifetimeRef value) {
    owner = std::move(value);
    return *this;
}

Tween& Tween::SetTarget(const void* value) {
    target = value;
    return *this;
}

double Tween::FullDuration() const {
    // Tested first, because multiplying by a loop count of -1 would give a negative time.
    if (loops == InfiniteLoops) return std::numeric_limits<double>::infinity();
    return delay + CycleDuration() * loops;
}

float Tween::EaseAt(float progress) const {
    if (customEase) return customEase(progress, 1.0f, overshoot, period);
    return Easing::Evaluate(ease, progress, overshoot, period);
}

void Tween::Advance(double seconds) {
    // Goto itself does not look at paused, so a parent sequence can still move a paused child.
    if (!IsPlaying()) return;
    Goto(elapsed + seconds);
}

void Tween::RenderCycle(int cycle, double local) {
    // Odd yoyo cycles run in reverse: in a cycle of 2 seconds, local 0.5 is rendered at 1.5.
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    Render(backwards ? CycleDuration() - local : local, backwards);
}

void Tween::Goto(double time) {
    if (killed) return;
    if (!owner.IsAlive()) {
        killed = true;
        return;
    }
    elapsed = time;
    const double position = time - delay;
    if (position < 0) {
        // Clearing this state lets the tween start afresh when time passes the delay again.
        if (started) {
            Rewind();
            started = false;
            lastCycle = -1;
            completed = false;
            completedLoops = 0;
        }
        return;
    }
    started = true;
    const double cycleLength = CycleDuration();
    int cycle;
    double local;
    bool reachedEnd = false;
    // A cycle without length cannot be divided by: finite tweens end at once, endless ones stay in
    // cycle 0.
    if (cycleLength <= 0) {
        cycle = loops == InfiniteLoops ? 0 : loops - 1;
        local = 0;
        reachedEnd = loops != InfiniteLoops;
    } else {
        // With delay 1, cycle 2 and 3 loops, time 4.5 gives position 3.5, so cycle 1 and local
        // 1.5. Time 7 gives cycle 3, which is held at the end of cycle 2.
        cycle = static_cast<int>(std::floor(position / cycleLength));
        local = position - cycle * cycleLength;
        if (loops != InfiniteLoops && cycle >= loops) {
            cycle = loops - 1;
            local = cycleLength;
            reachedEnd = true;
        }
    }
    // Every cycle passed since the last render ends exactly where it should, so nested timelines finish
    // their children and callbacks are not skipped by a long frame.
    if (lastCycle >= 0 && cycle > lastCycle) RenderCycle(lastCycle, cycleLength);
    lastCycle = cycle;
    completedLoops = reachedEnd ? loops : cycle;
    RenderCycle(cycle, local);
    // Rendering calls a setter, which may have killed the tween.
    if (reachedEnd && !completed && !killed) FinishCompletion();
    // Moving back before the end lets on-complete run again on the next arrival.
    if (!reachedEnd) completed = false;
}

void Tween::FinishCompletion() {
    // Set before the callback, so that completing the tween again from inside it does not repeat
    // it.
    completed = true;
    if (onComplete) onComplete();
}

void Tween::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed) {
        if (loops == InfiniteLoops) {
            RenderCycle(std::max(lastCycle, 0), CycleDuration());
            FinishCompletion();
        } else {
            Goto(FullDuration());
        }
    }
    // Set last, since Goto returns at once for a killed tween.
    killed = true;
}

}  // namespace bw::engine
