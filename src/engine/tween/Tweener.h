#pragma once

#include <functional>
#include <optional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenLerp.h"

namespace bw::engine {

// Moves one value from its start to an end over a duration, through a setter. Without an explicit start
// the getter is read when the tween starts (after its delay), so the tween begins where the value is then.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, double duration)
        : getter(std::move(getter)),
          setter(std::move(setter)),
          end(end),
          duration(duration > 0 ? duration : 0) {}

    Tweener& From(T value) {
        start = value;
        fixedStart = true;
        return *this;
    }

    double CycleDuration() const override { return duration; }
    const T& EndValue() const { return end; }

protected:
    void Render(double cycleTime, bool) override {
        if (!start) start = getter ? getter() : end;
        const float progress = duration > 0 ? static_cast<float>(cycleTime / duration) : 1.0f;
        setter(TweenLerp(*start, end, EaseAt(progress)));
    }
    void Rewind() override {
        if (start) setter(*start);
        if (!fixedStart) start.reset();
    }

private:
    Getter getter;
    Setter setter;
    std::optional<T> start;
    bool fixedStart = false;
    T end;
    double duration;
};

}  // namespace bw::engine
