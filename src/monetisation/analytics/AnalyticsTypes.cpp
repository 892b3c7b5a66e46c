/*
 * Ties the analytics components and the settings asset to the full type names under which the
 * registry knows them, and declares the bases of each. The names are plain strings, independent of
 * the C++ class names and of the namespace here.
 */
#include "monetisation/analytics/AnalyticsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "monetisation/analytics/AnalyticalBehaviour.h"
#include "monetisation/analytics/AnalyticalManual.h"
#include "monetisation/analytics/AnalyticalTradeButton.h"
#include "monetisation/analytics/FirebaseCrashlytics.h"
#include "monetisation/analytics/GameAnalyticsInfo.h"
#include "monetisation/analytics/LocationAnalytics.h"
#include "monetisation/analytics/PurchaseSource.h"
#include "monetisation/analytics/UnitsStaffChangeAnalytics.h"

namespace bw {

// Renaming a C++ class must leave its string as it is, or a lookup by the old name no longer finds
// the type.
void AnalyticsTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<AnalyticalBehaviour>("Game.Monetisation.Analytics.AnalyticalBehaviour")
        .Base<engine::Component>();
    registry.Register<AnalyticalManualEvent>("Game.Monetisation.Analytics.AnalyticalManualEvent")
        .Base<engine::Component>();
    registry.Register<AnalyticalManualProperty>("Game.Monetisation.Analytics.AnalyticalManualProperty")
        .Base<engine::Component>();
    registry.Register<AnalyticalTradeButton>("Game.Monetisation.Analytics.AnalyticalTradeButton")
        .Base<engine::Component>();
    // The registered name has no "Game" prefix before AnalyticsInfo, so it leads to this derived
    // class and not to the C++ base of that name. Both its parent and Asset are declared as bases,
    // where the components declare one.
    registry.Register<GameAnalyticsInfo>("Game.Data.Analytics.AnalyticsInfo")
        .Base<AnalyticsInfo>()
        .Base<engine::Asset>();
    registry.Register<PurchaseSource>("Game.Monetisation.Analytics.PurchaseSource").Base<engine::Component>();
    registry.Register<LocationAnalytics>("Game.Monetisation.Analytics.LocationAnalytics")
        .Base<engine::Component>();
    registry.Register<UnitsStaffChangeAnalytics>("Game.Monetisation.Analytics.UnitsStaffChangeAnalytics")
        .Base<engine::Component>();
    registry.Register<FirebaseCrashlyticsStarter>("Game.Monetisation.Analytics.FirebaseCrashlyticsStarter")
        .Base<engine::Component>();
    registry.Register<FirebaseCrashlyticsTester>("Game.Monetisation.Analytics.FirebaseCrashlyticsTester")
        .Base<engine::Component>();
}

}  // namespace bw
