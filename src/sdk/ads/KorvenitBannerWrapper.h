#pragma once

#include <map>
#include <vector>

#include "sdk/Networks.h"
#include "sdk/ads/NetworkInterfaces.h"

namespace bw {

class NetworksFactory;

// The banner over the networks of a queue: every network is asked to show or hide it.
class KorvenitBannerWrapper {
public:
    KorvenitBannerWrapper(NetworksFactory& factory, const std::vector<AdNetwork>& queue);

    void Show(bool positionAtBottom);
    void Hide();
    // The height the first network of the queue reports; 0 without networks.
    float GetBannerHeightInPixels() const;

private:
    std::map<AdNetwork, INetworkBanner*> networkWrappers;
    std::vector<AdNetwork> networksQueue;
};

}  // namespace bw
