#pragma once

#include "sdk/ads/NetworkInterfaces.h"

namespace bw {

class DummyNetwork;

// The base of every ad network object: it hands out the sides it implements and the do-nothing network's
// for the others, so a wrapper can always call.
class NetworkSingleton {
public:
    virtual ~NetworkSingleton() = default;

    INetworkInterstitial& GetInterstitial();
    INetworkRewarded& GetRewarded();
    INetworkBanner& GetBanner();
    INetworkNative& GetNative();

protected:
    // `dummy` stands in for the sides this network lacks; none for the do-nothing network itself.
    explicit NetworkSingleton(DummyNetwork* dummy) : dummy(dummy) {}

private:
    template <class Side>
    Side& SideOrDummy();

    DummyNetwork* dummy;
};

}  // namespace bw
