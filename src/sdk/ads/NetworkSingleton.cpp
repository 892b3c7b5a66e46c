#include "sdk/ads/NetworkSingleton.h"

#include "sdk/ads/DummyNetwork.h"

namespace bw {

template <class Side>
Side& NetworkSingleton::SideOrDummy() {
    if (auto* side = dynamic_cast<Side*>(this)) return *side;
    return *dummy;
}

INetworkInterstitial& NetworkSingleton::GetInterstitial() {
    return SideOrDummy<INetworkInterstitial>();
}

INetworkRewarded& NetworkSingleton::GetRewarded() {
    return SideOrDummy<INetworkRewarded>();
}

INetworkBanner& NetworkSingleton::GetBanner() {
    return SideOrDummy<INetworkBanner>();
}

INetworkNative& NetworkSingleton::GetNative() {
    return SideOrDummy<INetworkNative>();
}

}  // namespace bw
