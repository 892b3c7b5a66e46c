/*
 * Creates the Admob, Yandex and KorvenitAds objects on demand and maps the ad network enum to
 * them. The three share one do-nothing network, and the first two also share the flag
 * yandexDisabled, through which one can switch the other off. GetWrapperFor goes through the same
 * getters as direct callers, so both routes reach the same object.
 */
#include "sdk/ads/NetworksFactory.h"

#include "platform/ads/SimulatedAds.h"
#include "sdk/ads/AdmobNetwork.h"
#include "sdk/ads/KorvenitAdsNetwork.h"
#include "sdk/ads/YandexNetwork.h"

namespace bw {

NetworksFactory::NetworksFactory(IKorvenit& sdk, platform::SimulatedAds* device,
                                 std::atomic<bool>& yandexDisabled)
    : sdk(sdk), device(device), yandexDisabled(yandexDisabled) {}

// Defined here, where the network classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete its object.
NetworksFactory::~NetworksFactory() = default;

NetworkSingleton& NetworksFactory::GetWrapperFor(AdNetwork network) {
    switch (network) {
        case AdNetwork::Admob:
            return GetAdmob();
        case AdNetwork::Yandex:
            return GetYandex();
        case AdNetwork::KorvenitAds:
            return GetKorvenitAds();
        default:
            // A network may have a name in NameOf and still no object: Vungle, for one, ends here.
            return dummy;
    }
}

AdmobNetwork& NetworksFactory::GetAdmob() {
    if (!admob) {
        // A missing device is passed on as null rather than refused, so the object exists and can
        // be asked even when it has nothing to load from.
        admob = std::make_unique<AdmobNetwork>(
            dummy, sdk, device ? &device->Network(platform::SimulatedAds::Admob) : nullptr, yandexDisabled);
    }
    return *admob;
}

YandexNetwork& NetworksFactory::GetYandex() {
    if (!yandex) {
        yandex = std::make_unique<YandexNetwork>(
            dummy, sdk, device ? &device->Network(platform::SimulatedAds::Yandex) : nullptr, yandexDisabled);
    }
    return *yandex;
}

KorvenitAdsNetwork& NetworksFactory::GetKorvenitAds() {
    if (!korvenitAds) korvenitAds = std::make_unique<KorvenitAdsNetwork>(dummy, sdk);
    return *korvenitAds;
}

std::string NetworksFactory::NameOf(AdNetwork network) {
    switch (network) {
        case AdNetwork::KorvenitAds:
            return "KorvenitAds";
        case AdNetwork::Admob:
            return "Admob";
        case AdNetwork::Vungle:
            return "Vungle";
        case AdNetwork::Adcolony:
            return "Adcolony";
        case AdNetwork::Tapjoy:
            return "Tapjoy";
        case AdNetwork::Facebook:
            return "Facebook";
        case AdNetwork::Applovin:
            return "Applovin";
        case AdNetwork::Chartboost:
            return "Chartboost";
        case AdNetwork::None:
            return "None";
        case AdNetwork::IronSource:
            return "IronSource";
        case AdNetwork::AppNext:
            return "AppNext";
        case AdNetwork::Mopub:
            return "Mopub";
        case AdNetwork::Dummy:
            return "Dummy";
        case AdNetwork::Yandex:
            return "Yandex";
    }
    // Reached by a value with no case above, which comes out as its decimal number. Leaving out a
    // default lets the compiler warn when a new enumerator has no name.
    return std::to_string(static_cast<int>(network));
}

}  // namespace bw
