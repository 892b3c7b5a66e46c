/*
 * Counts one visit at start, then runs a task that adds lifetime in fixed steps until destruction
 * cancels its token.
 */
#include "monetisation/analytics/AnalyticalBehaviour.h"

#include "engine/tasks/Await.h"
#include "logic/analytics/IAnalyticsController.h"
#include "monetisation/analytics/Blank.h"

namespace bw {

void AnalyticalBehaviour::Start() {
    if (!IsBlank(startProperty)) {
        if (auto* service = Analytics()) Inc(*service, startProperty);
    }
    if (!IsBlank(lifetimeProperty)) CountLifetime(life.Token()).Forget();
}

void AnalyticalBehaviour::OnDestroy() {
    life.Cancel();
}

engine::Task<> AnalyticalBehaviour::CountLifetime(engine::CancellationToken token) {
    while (true) {
        // A step is added only after its wait, so a last partial step is lost: 0.6 seconds count
        // as 0.5 at most.
        co_await engine::Delay(Step, engine::TimeKind::Scaled, token);
        if (auto* service = Analytics()) service->Add(lifetimeProperty, Step);
    }
}

}  // namespace bw
