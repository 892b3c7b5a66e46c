/*
 * Chooses the purchase source when the screen's objects are injected, logs the choice and hands it
 * to the analytics service as impression data.
 */
#include "monetisation/analytics/PurchaseSource.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "logic/analytics/IAnalyticsController.h"

namespace bw {

void PurchaseSource::Inject(engine::Container& container) {
    AnalyticalComponent::Inject(container);
    if (const auto* replaced = container.TryResolve<Override>()) {
        source = replaced->SourceName;
        engine::Log::Info(
            engine::CompositeFormat::FormatInvariant("Purchase source is overriden with '{0}'", source),
            "PurchaseSource");
    } else {
        source = defaultSourceName;
        engine::Log::Info(
            engine::CompositeFormat::FormatInvariant("Purchase source '{0}' is not overriden", source),
            "PurchaseSource");
    }
    // Runs once `source` is settled. Without an analytics service the source is still chosen, and
    // Source() returns it.
    if (auto* service = Analytics()) service->SetImpressionEventData({{"source", JsonValue(source)}});
}

}  // namespace bw
