/*
 * Initialises the banner side of each queued network once, then passes show and hide to all of
 * them, while the height comes from the front of the queue alone.
 */
#include "sdk/ads/KorvenitBannerWrapper.h"

#include "sdk/ads/NetworksFactory.h"

namespace bw {

KorvenitBannerWrapper::KorvenitBannerWrapper(NetworksFactory& factory, const std::vector<AdNetwork>& queue)
    : networksQueue(queue) {
    for (AdNetwork network : queue) {
        if (networkWrappers.contains(network)) continue;
        INetworkBanner& side = factory.GetWrapperFor(network).GetBanner();
        side.OnInitBanner();
        networkWrappers.emplace(network, &side);
    }
}

void KorvenitBannerWrapper::Show(bool positionAtBottom) {
    for (const auto& [network, side] : networkWrappers) side->OnLoadBanner(positionAtBottom);
}

void KorvenitBannerWrapper::Hide() {
    for (const auto& [network, side] : networkWrappers) side->OnHideBanner();
}

float KorvenitBannerWrapper::GetBannerHeightInPixels() const {
    // The lookup cannot miss, since the constructor entered every network of the queue in the map.
    return networksQueue.empty() ? 0 : networkWrappers.at(networksQueue.front())->GetBannerHeightInPixels();
}

}  // namespace bw
