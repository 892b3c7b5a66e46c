#include "monetisation/analytics/AnalyticsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "monetisation/analytics/AnalyticalBehaviour.h"
#include "monetisation/analytics/AnalyticalManual.h"
#include "monetisation/analytics/AnalyticalTradeButton.h"
#include "monetisation/analytics/PurchaseSource.h"

namespace bw {

void AnalyticsTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<AnalyticalBehaviour>("Game.Monetisation.Analytics.AnalyticalBehaviour")
        .Base<engine::Component>();
    registry.Register<AnalyticalManualEvent>("Game.Monetisation.Analytics.AnalyticalManualEvent")
        .Base<engine::Component>();
    registry.Register<AnalyticalManualProperty>("Game.Monetisation.Analytics.AnalyticalManualProperty")
        .Base<engine::Component>();
    registry.Register<AnalyticalTradeButton>("Game.Monetisation.Analytics.AnalyticalTradeButton")
        .Base<engine::Component>();
    registry.Register<PurchaseSource>("Game.Monetisation.Analytics.PurchaseSource").Base<engine::Component>();
}

}  // namespace bw
