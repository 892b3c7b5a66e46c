#pragma once

#include <string>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "monetisation/analytics/AnalyticalComponent.h"

namespace bw {

// Counts the visits of its object (a screen, most often) in the stored property `startProperty`, one at
// each start, and the seconds it lived at game speed in `lifetimeProperty`, in quarter seconds of scaled
// time. A blank name switches its half off. A screen that shows another subject in place clears the start
// property before it starts again, so that the step is not a visit.
class AnalyticalBehaviour final : public AnalyticalComponent {
public:
    static constexpr double Step = 0.25;

    std::string startProperty;
    std::string lifetimeProperty;

    void Fields(engine::FieldVisitor& v) override {
        v("startProperty", startProperty);
        v("lifetimeProperty", lifetimeProperty);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> CountLifetime(engine::CancellationToken token);

    engine::CancellationSource life;
};

}  // namespace bw
