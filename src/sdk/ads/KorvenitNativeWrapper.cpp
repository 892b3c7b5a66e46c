/*
 * Drives the native sides that report support, and limits how often a new ad may be drawn. The
 * constructor initialises each distinct network once; loading, updating and readiness go over the
 * map, while showing follows the queue's order.
 */
#include "sdk/ads/KorvenitNativeWrapper.h"

#include "engine/loop/Time.h"
#include "sdk/ads/NetworkSingleton.h"

namespace bw {

KorvenitNativeWrapper::KorvenitNativeWrapper(const NetworkSource& networks,
                                             const std::vector<AdNetwork>& queue, int minimalShowRate,
                                             const engine::Time& time)
    : networksQueue(queue), minimalShowRate(minimalShowRate), time(time) {
    for (AdNetwork network : queue) {
        if (networkWrappers.contains(network)) continue;
        INetworkNative& side = networks(network).GetNative();
        side.OnInitNative();
        networkWrappers.emplace(network, &side);
    }
}

bool KorvenitNativeWrapper::IsLoaded() const {
    for (const auto& [network, side] : networkWrappers) {
        if (side->IsSupported() && side->IsNativeLoaded()) return true;
    }
    return false;
}

void KorvenitNativeWrapper::Load() {
    for (const auto& [network, side] : networkWrappers) {
        // A network that already holds an ad is left alone, so repeated calls do not request
        // another over it.
        if (side->IsSupported() && !side->IsNativeLoaded()) side->LoadNative();
    }
}

void KorvenitNativeWrapper::OnUpdate() {
    for (const auto& [network, side] : networkWrappers) {
        if (side->IsSupported()) side->OnUpdateNative();
    }
}

bool KorvenitNativeWrapper::Show(engine::SceneObject& icon, engine::SceneObject& label) {
    // With a rate of 20 and a show at 100, a call at 119 is refused and one at 120 goes on.
    if (lastTimeShown && time.Now() - *lastTimeShown < minimalShowRate) return false;
    for (AdNetwork network : networksQueue) {
        INetworkNative* side = networkWrappers.at(network);
        if (!side->IsSupported() || !side->IsNativeLoaded()) continue;
        side->ShowNative(icon, label);
        // Stamped only when an ad was really shown, so a failed attempt does not start the wait.
        lastTimeShown = time.Now();
        return true;
    }
    return false;
}

}  // namespace bw
