/*
 * Reads the price variants from the remote value and finds one by the offer's key with a linear
 * search, where the first match wins.
 */
#include "data/economy/RemoteShopIapPriceInfo.h"

#include <nlohmann/json.hpp>

#include "data/remote_balance/RemoteRecordReader.h"
#include "framework/infos/JsonMember.h"

namespace bw {

bool RemoteShopIapPriceInfo::TryGetPriceVariant(const std::string& key, std::string& variant) const {
    for (const IapPriceVariantInfo& entry : iapPricesVariants) {
        if (entry.Key() != key) continue;
        variant = entry.Variant();
        return true;
    }
    // A miss empties the caller's string, so no earlier variant stays in it.
    variant.clear();
    return false;
}

// The new list is built aside and replaces the old one as a whole; entries are not merged, so a
// key absent from the new value loses its variant.
void RemoteShopIapPriceInfo::OnData(const std::string& data) {
    constexpr std::string_view Keeps = "the in-app price variants stay";
    RemoteRecordReader::Read(*this, data, Keeps, [this, Keeps](const nlohmann::json& document) {
        auto variants =
            RemoteRecordReader::List<IapPriceVariantInfo>(document, "iaps", [](const nlohmann::json& record) {
                return IapPriceVariantInfo(JsonMember::Text(record, "key"),
                                           JsonMember::Text(record, "variant"));
            });
        if (variants)
            iapPricesVariants = std::move(*variants);
        else
            RemoteRecordReader::LogMissing(*this, "iaps", Keeps);
    });
}

}  // namespace bw
