#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/Networks.h"
#include "sdk/ads/AdTypes.h"

namespace bw {

// The SDK's fixed settings of this build: the order in which ad networks are tried and analytics
// services started, the legal addresses the consent dialog links to, and where the id settings lie.
class SettingsSDK {
public:
    // Where the SDK id settings lie under content/ (without ".json").
    static constexpr const char* PATH_ID_SETTINGS_ASSET = "Resources/KorvenitIDSettings";

    // The same queue for every ad type; none for a value that is no ad type.
    static std::optional<std::vector<AdNetwork>> GetAdsNetworksQueue(AdTypes adType);
    static std::vector<AnalyticsNetwork> GetAnalyticsNetworksQueue();
    static std::string GetTermsUrl();
    static std::string GetPolicyUrl();
};

}  // namespace bw
