/*
 * Keeps the networks twice: a map with one entry per network for loading and readiness, and the
 * queue for the order of preference when showing. The map holds plain pointers into the factory,
 * which must therefore outlive any call made here.
 */
#include "sdk/ads/KorvenitInterstitialWrapper.h"

#include "engine/log/Log.h"
#include "sdk/ads/NetworksFactory.h"

namespace bw {

KorvenitInterstitialWrapper::KorvenitInterstitialWrapper(NetworksFactory& factory,
                                                         const std::vector<AdNetwork>& queue)
    : networksQueue(queue) {
    for (AdNetwork network : queue) {
        // A network listed twice in the queue is initialised only once.
        if (networkWrappers.contains(network)) continue;
        INetworkInterstitial& side = factory.GetWrapperFor(network).GetInterstitial();
        side.OnInitInterstitial();
        networkWrappers.emplace(network, &side);
    }
}

bool KorvenitInterstitialWrapper::IsLoaded() const {
    for (const auto& [network, side] : networkWrappers) {
        if (side->IsInterstitialReady()) return true;
    }
    return false;
}

void KorvenitInterstitialWrapper::Load() {
    for (const auto& [network, side] : networkWrappers) side->OnBeginLoadInterstitial();
}

void KorvenitInterstitialWrapper::Show(std::function<void()> onClose) {
    // Goes by the queue, because the map is sorted by the enum's values. If no network is ready,
    // onClose is never called.
    for (AdNetwork network : networksQueue) {
        INetworkInterstitial* side = networkWrappers.at(network);
        if (!side->IsInterstitialReady()) continue;
        engine::Log::Info("Show " + NetworksFactory::NameOf(network) + " interstitial");
        side->ShowInterstitial(std::move(onClose));
        return;
    }
}

}  // namespace bw
