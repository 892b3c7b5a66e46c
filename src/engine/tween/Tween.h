#pragma once

#include <functional>
#include <limits>

#include "engine/objects/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace bw::engine {

class Sequence;
class TweenManager;

// Something that changes over time: one value (Tweener) or a timeline of others (Sequence). A tween starts
// after its delay, plays its cycle once or in loops (-1: for ever), eased by a curve, and ends by
// completing (on-complete runs) or by being killed. A tween linked to an owner's life dies with the owner,
// silently, so it never writes into something that is gone.
class Tween {
public:
    static constexpr int InfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease value, float overshootOrAmplitude = Easing::DefaultOvershoot, float period = 0);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(double seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens run on unscaled time and keep moving while the time scale is 0.
    Tween& SetUnscaled(bool value = true);
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetLink(LifetimeRef owner);
    // What the tween moves, so that the tweens of one thing can be stopped together (TweenManager::Kill);
    // only compared, never read through.
    Tween& SetTarget(const void* value);

    // Ends the tween. With complete, it first jumps to its end and runs its on-complete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { paused = true; }
    void Play() { paused = false; }

    bool IsActive() const { return !killed && !completed; }
    bool IsPlaying() const { return IsActive() && !paused; }
    bool IsComplete() const { return completed; }
    bool IsUnscaled() const { return unscaled; }
    bool IsInSequence() const { return parent != nullptr; }
    bool IsOwnerAlive() const { return owner.IsAlive(); }
    const void* Target() const { return target; }
    double Delay() const { return delay; }
    int Loops() const { return loops; }
    // One cycle, without delay or loops.
    virtual double CycleDuration() const = 0;
    // Delay and every loop; infinite for endless loops.
    double FullDuration() const;
    double Elapsed() const { return elapsed; }
    int CompletedLoops() const { return completedLoops; }

    // Moves the tween on by seconds of its own time (called by the manager for tweens not in a sequence).
    void Advance(double seconds);
    // Puts the tween at a point of its timeline, delay included (its parent sequence drives it this way).
    void Goto(double time);

protected:
    Tween() = default;
    // Shows the tween at a point of one cycle (0..CycleDuration), the ease already applied to the time.
    virtual void Render(double cycleTime, bool backwards) = 0;
    // Back to before the first render (a sequence rewinding past its start).
    virtual void Rewind() {}
    float EaseAt(float progress) const;
    bool HasStarted() const { return started; }

private:
    friend class Sequence;
    void RenderCycle(int cycle, double local);
    void FinishCompletion();

    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    float overshoot = Easing::DefaultOvershoot;
    float period = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    LifetimeRef owner;
    const void* target = nullptr;
    Sequence* parent = nullptr;
    double elapsed = 0;
    int lastCycle = -1;
    int completedLoops = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
};

}  // namespace bw::engine
