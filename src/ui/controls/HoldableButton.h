#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

class ButtonPlus;

// Repeats the click of the ButtonPlus on its object while it is held: after `delay` seconds of real time,
// then every `period` seconds (every frame when the period is shorter than a frame). The click on
// release still happens as usual.
class HoldableButton final : public engine::Component {
public:
    float delay = 0.35f;
    float period = 0.125f;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartRepeating();
    void StopRepeating();
    engine::Task<> RepeatAsync(ButtonPlus* button, engine::LifetimeRef buttonLife,
                               engine::CancellationToken token);

    ButtonPlus* button = nullptr;
    engine::LifetimeRef buttonLife;
    engine::Subscription pressed;
    engine::Subscription released;
    engine::CancellationSource repeat;
    bool repeating = false;
};

}  // namespace bw
