#pragma once

#include <functional>
#include <map>
#include <vector>

#include "sdk/Networks.h"
#include "sdk/ads/NetworkInterfaces.h"

namespace bw {

class NetworksFactory;

// The interstitials over the networks of a queue: loads on all of them, shows on the first that is ready.
class KorvenitInterstitialWrapper {
public:
    KorvenitInterstitialWrapper(NetworksFactory& factory, const std::vector<AdNetwork>& queue);

    bool IsLoaded() const;
    void Load();
    void Show(std::function<void()> onClose);

private:
    std::map<AdNetwork, INetworkInterstitial*> networkWrappers;
    std::vector<AdNetwork> networksQueue;
};

}  // namespace bw
