#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"

namespace bw {

// A shop lot's switch.
class IapInfo {
public:
    IapInfo(std::string key, bool status) : key(std::move(key)), status(status) {}

    const std::string& Key() const { return key; }
    bool Status() const { return status; }

private:
    std::string key;
    bool status;
};

// A group of shop lots.
class IapsInfo {
public:
    IapsInfo(std::string groupId, std::vector<IapInfo> iaps)
        : groupId(std::move(groupId)), iaps(std::move(iaps)) {}

    const std::string& GroupId() const { return groupId; }
    const std::vector<IapInfo>& Iaps() const { return iaps; }

private:
    std::string groupId;
    std::vector<IapInfo> iaps;
};

// The crystal price of a lot, as text.
class IapPriceInfo {
public:
    IapPriceInfo(std::string key, std::string crystalsPrice)
        : key(std::move(key)), crystalsPrice(std::move(crystalsPrice)) {}

    const std::string& Key() const { return key; }
    const std::string& Price() const { return crystalsPrice; }

private:
    std::string key;
    std::string crystalsPrice;
};

// The shop's lot switches ("IapGroups") and crystal prices ("IapPrices") from the remote value of its
// key; until a value holds them, those of the shipped default "Resources/remote_balance_<key>.json". A
// blank value changes nothing; a value that cannot be read is logged and changes nothing, so the remote
// values after it are still applied.
class RemoteShopInfo final : public FirebaseRemoteData {
public:
    RemoteShopInfo();
    explicit RemoteShopInfo(std::string key);
    // An asset made in code whose shipped default lies under `resourcesRoot`.
    RemoteShopInfo(std::string key, std::filesystem::path resourcesRoot);

    const std::vector<IapsInfo>& IapGroups() const { return iapsInfo; }
    const std::vector<IapPriceInfo>& IapPrices() const { return iapPricesInfo; }
    // The price text of the first entry keyed `lotId` (ordinal); true when it is not empty.
    bool TryGetPrice(const std::string& lotId, std::string& price) const;
    // The lots of the first group `groupId`; false and none without one.
    bool TryGetIapInfos(const std::string& groupId, const std::vector<IapInfo>*& iapInfos) const;
    // The first lot `lotId` of that group; false and none when the group or the lot is missing.
    bool TryGetIapInfo(const std::string& groupId, const std::string& lotId, const IapInfo*& iapInfo) const;

protected:
    void OnEnable() override;
    void OnData(const std::string& data) override;

private:
    std::filesystem::path resourcesRoot;
    std::vector<IapsInfo> iapsInfo;
    std::vector<IapPriceInfo> iapPricesInfo;
};

}  // namespace bw
