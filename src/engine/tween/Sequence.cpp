/*
 * Builds a timeline of child tweens and callbacks and plays it. Append and Join both go through
 * Insert, which adopts the child and stretches duration. Render eases the cycle time, sends every
 * child to its own local time and then fires the callbacks passed since lastTime.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace bw::engine {

void Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (tween->parent && tween->parent != this)
        Log::Warning("A tween moved from one sequence to another", "Sequence");
    tween->parent = this;
}

Sequence& Sequence::Insert(double time, std::shared_ptr<Tween> tween) {
    if (!tween) return *this;
    time = std::max(time, 0.0);
    Adopt(tween);
    const double full = tween->FullDuration();
    // An endless child would make the sequence endless; it runs for one cycle here.
    if (std::isinf(full)) tween->SetLoops(1, LoopType::Restart);
    // FullDuration is asked again because SetLoops may just have changed it. With duration 2, a
    // one-second tween inserted at 1.5 makes it 2.5.
    duration = std::max(duration, time + tween->FullDuration());
    lastJoinStart = time;
    items.push_back({time, std::move(tween)});
    return *this;
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    return Insert(duration, std::move(tween));
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    return Insert(lastJoinStart, std::move(tween));
}

// Leaves lastJoinStart alone, so a Join after an interval still starts with the last tween, not
// after the gap.
Sequence& Sequence::AppendInterval(double seconds) {
    duration += std::max(seconds, 0.0);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    callbacks.push_back({std::max(time, 0.0), std::move(callback)});
    return *this;
}

void Sequence::Render(double cycleTime, bool backwards) {
    const double t = duration > 0 ? EaseAt(static_cast<float>(cycleTime / duration)) * duration : 0;
    const bool forward = t >= lastTime;
    auto drive = [t](Item& item) {
        if (t >= item.start) {
            item.tween->Goto(std::min(t - item.start, item.tween->FullDuration()));
        } else {
            // Children not reached yet get the same before-the-start time that Rewind uses.
            item.tween->Goto(-1);
        }
    };
    // Later tweens first when going back, so the earliest one's value is what stays.
    if (forward) {
        std::for_each(items.begin(), items.end(), drive);
    } else {
        std::for_each(items.rbegin(), items.rend(), drive);
    }
    if (forward) {
        for (const auto& c : callbacks) {
            // Open at lastTime and closed at t, so steady forward play fires a callback once.
            // lastTime starts at -1, which lets a callback at 0 fire on the first render.
            const bool crossed = c.time > lastTime && c.time <= t;
            if (crossed && c.callback) c.callback();
        }
    }
    lastTime = t;
    // A restart begins the next cycle from before the start, so its callbacks at 0 run again.
    if (!backwards && cycleTime >= duration) lastTime = -1;
}

void Sequence::Rewind() {
    for (auto it = items.rbegin(); it != items.rend(); ++it) it->tween->Goto(-1);
    lastTime = -1;
}

}  // namespace bw::engine
