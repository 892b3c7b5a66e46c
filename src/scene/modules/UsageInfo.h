#pragma once

#include <cstdint>

#include "engine/objects/Handle.h"
#include "foundation/IReadOnlyReactive.h"
#include "scene/interaction/ActionInfo.h"

namespace bw {

class QueueView;
class ScheduleController;

// One usage slot of a usable module: the waiting line that leads to it, the weight of the module in that
// line, and the length of one use from the module's usage-duration param.
class UsageInfo : public ActionInfo {
public:
    engine::Handle<QueueView> queue;
    int8_t queuePriority = 0;

    QueueView* Queue() const { return queue.Get(); }
    float QueuePriority() const { return queuePriority; }

    // In real seconds: the duration param's game seconds at the clock's current speed (an endless time
    // on a stopped clock); without the param, the clips' rule.
    float Duration() const override;
    // The module's usage-duration param (in game seconds).
    void Init(const IReadOnlyReactive<double>* param) { durationParam = param; }
    const IReadOnlyReactive<double>* DurationParam() const { return durationParam; }

    // Takes the location's clock, then prepares the trees.
    void Inject(engine::Container& container) override;

    void Fields(engine::FieldVisitor& v);

private:
    ScheduleController* schedule = nullptr;
    const IReadOnlyReactive<double>* durationParam = nullptr;
};

}  // namespace bw
