/*
 * Hands out one wrapper object per analytics service and keeps it in a cache that belongs to the
 * current run. Cache empties the stored wrappers when the run has changed, and the lookups, the
 * do-nothing wrapper and Place go through it. A service for which Make has no wrapper gets the
 * shared do-nothing one, and that is not entered in the map. The cache owns the wrappers, so the
 * references and pointers given out end with it.
 */
#include "sdk/analytics/AnalyticsFactory.h"

#include <map>

#include "engine/objects/Lifetime.h"
#include "foundation/SingletonUtility.h"
#include "sdk/analytics/AdjustAnalytics.h"
#include "sdk/analytics/AmplitudeAnalytics.h"
#include "sdk/analytics/DummyAnalytics.h"
#include "sdk/analytics/FacebookAnalytics.h"
#include "sdk/analytics/FirebaseAnalytics.h"
#include "sdk/analytics/KorvenitAnalytics.h"
#include "sdk/analytics/MorvalithAnalitycs.h"

namespace bw {
namespace {

struct RunCache {
    engine::LifetimeRef run;
    std::map<AnalyticsNetwork, std::unique_ptr<AbstractAnalytics>> cachedAnalytics;
    std::unique_ptr<DummyAnalytics> instanceDummyAnalytics;
};

// A run counts as changed when the stored reference is no longer alive, or when one of the two
// references is bound and the other is not. References taken before the change must not be used
// after it.
RunCache& Cache() {
    static RunCache cache;
    engine::LifetimeRef run = SingletonUtility::RunLife();
    if (!cache.run.IsAlive() || cache.run.IsBound() != run.IsBound()) {
        cache.cachedAnalytics.clear();
        cache.instanceDummyAnalytics.reset();
        cache.run = run;
    }
    return cache;
}

// The wrapper the table gives `network`; none for the services served by the do-nothing wrapper.
std::unique_ptr<AbstractAnalytics> Make(AnalyticsNetwork network) {
    switch (network) {
        case AnalyticsNetwork::Amplitude:
            return std::make_unique<AmplitudeAnalytics>();
        case AnalyticsNetwork::Facebook:
            return std::make_unique<FacebookAnalytics>();
        case AnalyticsNetwork::Korvenit:
            return std::make_unique<KorvenitAnalytics>();
        case AnalyticsNetwork::Firebase:
            return std::make_unique<FirebaseAnalytics>();
        case AnalyticsNetwork::Adjust:
            return std::make_unique<AdjustAnalytics>();
        case AnalyticsNetwork::Morvalith:
            return std::make_unique<MorvalithAnalitycs>();
        default:
            return nullptr;
    }
}

}  // namespace

AbstractAnalytics& AnalyticsFactory::GetDummy() {
    RunCache& cache = Cache();
    if (!cache.instanceDummyAnalytics) cache.instanceDummyAnalytics = std::make_unique<DummyAnalytics>();
    return *cache.instanceDummyAnalytics;
}

// With no entry for the do-nothing wrapper, Place can still give such a service a real one later
// in the run.
AbstractAnalytics& AnalyticsFactory::GetWrapperFor(AnalyticsNetwork network) {
    RunCache& cache = Cache();
    if (auto found = cache.cachedAnalytics.find(network); found != cache.cachedAnalytics.end())
        return *found->second;
    auto made = Make(network);
    if (!made) return GetDummy();
    return *cache.cachedAnalytics.emplace(network, std::move(made)).first->second;
}

AbstractAnalyticsWithImpressionLevel* AnalyticsFactory::GetWrapperForImpressionLevel(
    AnalyticsNetwork network) {
    RunCache& cache = Cache();
    if (auto found = cache.cachedAnalytics.find(network); found != cache.cachedAnalytics.end())
        return dynamic_cast<AbstractAnalyticsWithImpressionLevel*>(found->second.get());
    auto made = Make(network);
    // The cast comes before the move into the map, and moving the unique_ptr leaves the object
    // where it is, so the pointer stays good. A wrapper of the other kind is destroyed on the
    // early return and leaves no entry.
    auto* impressionLevel = dynamic_cast<AbstractAnalyticsWithImpressionLevel*>(made.get());
    if (!impressionLevel) return nullptr;
    cache.cachedAnalytics.emplace(network, std::move(made));
    return impressionLevel;
}

// A null wrapper is turned down before the cache is touched. emplace keeps an existing entry, and
// the rejected wrapper is destroyed with the parameter.
bool AnalyticsFactory::Place(AnalyticsNetwork network, std::unique_ptr<AbstractAnalytics> wrapper) {
    return wrapper && Cache().cachedAnalytics.emplace(network, std::move(wrapper)).second;
}

}  // namespace bw
