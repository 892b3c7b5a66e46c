/*
 * Maps each analytics service to a fixed text for log lines; the texts are string literals, so
 * callers may keep the pointer and must not free it.
 */
#include "sdk/analytics/AnalyticsNames.h"

namespace bw {

const char* NameOf(AnalyticsNetwork network) {
    // Without a default case, compilers can warn when a new enumerator has no name here.
    switch (network) {
        case AnalyticsNetwork::Amplitude:
            return "Amplitude";
        case AnalyticsNetwork::AppsFlyer:
            return "AppsFlyer";
        case AnalyticsNetwork::Facebook:
            return "Facebook";
        case AnalyticsNetwork::Kochava:
            return "Kochava";
        case AnalyticsNetwork::EngineAnalytics:
            return "EngineAnalytics";
        case AnalyticsNetwork::Korvenit:
            return "Korvenit";
        case AnalyticsNetwork::Tenjin:
            return "Tenjin";
        case AnalyticsNetwork::Dummy:
            return "Dummy";
        case AnalyticsNetwork::Firebase:
            return "Firebase";
        case AnalyticsNetwork::AppMetrica:
            return "AppMetrica";
        case AnalyticsNetwork::Morvalith:
            return "Morvalith";
        case AnalyticsNetwork::Adjust:
            return "Adjust";
    }
    // Reached by a number outside the enumeration, such as 12 cast to the type.
    return "Unknown";
}

}  // namespace bw
