/*
 * Returns fixed lists and addresses built anew on each call, so a caller may change its copy
 * freely. Order matters in both queues, since earlier entries come first.
 */
#include "sdk/SettingsSDK.h"

namespace bw {

std::optional<std::vector<AdNetwork>> SettingsSDK::GetAdsNetworksQueue(AdTypes adType) {
    switch (adType) {
        case AdTypes::Interstitial:
        case AdTypes::Rewarded:
        case AdTypes::Banner:
            return std::vector<AdNetwork>{AdNetwork::Admob, AdNetwork::Yandex};
    }
    // Reached only by a number cast to AdTypes that matches no enumerator, such as 3.
    return std::nullopt;
}

std::vector<AnalyticsNetwork> SettingsSDK::GetAnalyticsNetworksQueue() {
    return {AnalyticsNetwork::Korvenit,  AnalyticsNetwork::Amplitude, AnalyticsNetwork::Morvalith,
            AnalyticsNetwork::AppsFlyer, AnalyticsNetwork::Adjust,    AnalyticsNetwork::Facebook,
            AnalyticsNetwork::Firebase};
}

std::string SettingsSDK::GetTermsUrl() {
    return "https://brightward-lane.example/terms";
}

std::string SettingsSDK::GetPolicyUrl() {
    return "https://brightward-lane.example/privacy";
}

}  // namespace bw
