/*
 * Takes the analytics service from the container when it is registered there, together with the
 * container's lifetime that guards later use.
 */
#include "monetisation/analytics/AnalyticalComponent.h"

#include "engine/di/Container.h"
#include "logic/analytics/IAnalyticsController.h"

namespace bw {

void AnalyticalComponent::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    analyticsLife = analytics ? container.Life() : engine::LifetimeRef();
}

}  // namespace bw
