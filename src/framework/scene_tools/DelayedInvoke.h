#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"

namespace bw {

// Raises `invoke` once, `delay` seconds after it starts (game time when `useTimeScale`, else real time),
// then removes itself from its object.
class DelayedInvoke : public engine::Component {
public:
    float delay = 1;
    bool useTimeScale = false;
    Event<> invoke;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::Task<void> InvokeLater();
};

}  // namespace bw
