#pragma once

#include <string>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"
#include "core/trade/IShopPriceVariants.h"

namespace bw {

// Which prepared price an in-app offer shows: the offer's key and the name of its price variant.
class IapPriceVariantInfo {
public:
    IapPriceVariantInfo(std::string key, std::string variant)
        : key(std::move(key)), variant(std::move(variant)) {}

    const std::string& Key() const { return key; }
    const std::string& Variant() const { return variant; }

private:
    std::string key;
    std::string variant;
};

// The price variants of the in-app offers, from the remote value of its key: {"iaps": [{"key",
// "variant"}, ...]}. Empty until a value arrives. A blank value changes nothing; one that cannot be read
// (no object, no "iaps" list, an element of the wrong kind) is logged with the key and keeps the list.
class RemoteShopIapPriceInfo final : public FirebaseRemoteData, public IShopPriceVariants {
public:
    RemoteShopIapPriceInfo() = default;
    explicit RemoteShopIapPriceInfo(std::string key) : FirebaseRemoteData(std::move(key)) {}

    const std::vector<IapPriceVariantInfo>& IapPricesVariants() const { return iapPricesVariants; }
    // The variant of the first entry whose key equals `key` exactly (letter case too).
    bool TryGetPriceVariant(const std::string& key, std::string& variant) const override;

protected:
    void OnData(const std::string& data) override;

private:
    std::vector<IapPriceVariantInfo> iapPricesVariants;
};

}  // namespace bw
