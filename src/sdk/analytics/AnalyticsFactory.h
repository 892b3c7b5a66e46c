#pragma once

#include <memory>

#include "sdk/analytics/AbstractAnalytics.h"

namespace bw {

// The one wrapper of each analytics service, made on first use and kept for the run (a new run, such as
// a test's, starts with none). Services without a wrapper of their own share the do-nothing one, which
// is never cached under their value.
class AnalyticsFactory {
public:
    // The cached wrapper of `network`, made when there is none; the do-nothing wrapper for the services
    // this build does not serve. Never null.
    static AbstractAnalytics& GetWrapperFor(AnalyticsNetwork network);
    // The cached wrapper when it also takes revenue and purchases; when nothing is cached, a new one for
    // the five services of that kind; null otherwise.
    static AbstractAnalyticsWithImpressionLevel* GetWrapperForImpressionLevel(AnalyticsNetwork network);
    static AbstractAnalytics& GetDummy();

    // Makes `wrapper` the cached one of `network` for this run, in place of the one the factory would
    // make: the way a service whose wrapper lives elsewhere joins the router. False (nothing changed) when
    // the network has its wrapper already, which the router may hold.
    static bool Place(AnalyticsNetwork network, std::unique_ptr<AbstractAnalytics> wrapper);
};

}  // namespace bw
