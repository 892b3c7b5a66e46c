#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace bw::engine {

// A timeline of tweens and callbacks. Append puts a tween after everything so far, Join runs it together
// with the last appended or inserted one, Insert places it at a time. Tweens in a sequence are driven by
// it alone; its ease (linear unless set) bends the whole timeline.
class Sequence final : public Tween {
public:
    Sequence() { SetEase(Ease::Linear); }

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(double time, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double time, std::function<void()> callback);

    double CycleDuration() const override { return duration; }
    size_t Count() const { return items.size(); }

protected:
    void Render(double cycleTime, bool backwards) override;
    void Rewind() override;

private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween;
    };
    struct Callback {
        double time;
        std::function<void()> callback;
    };
    void Adopt(const std::shared_ptr<Tween>& tween);

    std::vector<Item> items;
    std::vector<Callback> callbacks;
    double duration = 0;
    double lastJoinStart = 0;
    double lastTime = -1;
};

}  // namespace bw::engine
