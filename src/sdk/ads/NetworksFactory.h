#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "sdk/Networks.h"
#include "sdk/ads/DummyNetwork.h"

namespace bw {

namespace platform {
class SimulatedAds;
}

class AdmobNetwork;
class IKorvenit;
class KorvenitAdsNetwork;
class YandexNetwork;

// Makes each ad network object once, on its first request, and keeps it for the ads' life; the show
// wrappers share them.
class NetworksFactory {
public:
    // `device` holds the device's ad SDKs; without it the networks never load an ad. `yandexDisabled` is
    // what the two networks share: whether the second network is off for the rest of the run.
    NetworksFactory(IKorvenit& sdk, platform::SimulatedAds* device, std::atomic<bool>& yandexDisabled);
    ~NetworksFactory();
    NetworksFactory(const NetworksFactory&) = delete;
    NetworksFactory& operator=(const NetworksFactory&) = delete;

    // The network object of an ad network; the do-nothing network for those this build has none for.
    NetworkSingleton& GetWrapperFor(AdNetwork network);
    AdmobNetwork& GetAdmob();
    YandexNetwork& GetYandex();
    KorvenitAdsNetwork& GetKorvenitAds();

    static std::string NameOf(AdNetwork network);

private:
    IKorvenit& sdk;
    platform::SimulatedAds* device;
    std::atomic<bool>& yandexDisabled;
    DummyNetwork dummy;
    std::unique_ptr<AdmobNetwork> admob;
    std::unique_ptr<YandexNetwork> yandex;
    std::unique_ptr<KorvenitAdsNetwork> korvenitAds;
};

}  // namespace bw
