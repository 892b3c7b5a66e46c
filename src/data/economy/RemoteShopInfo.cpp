/*
 * Reads the shop's lot groups and crystal prices from JSON, first from the shipped default in
 * OnEnable and then from remote values in OnData. The two lists are replaced independently: a
 * document holding just one of them updates that one and leaves the other. Lookups scan in
 * document order and return pointers into the stored lists, which the next replacement
 * invalidates.
 */
#include "data/economy/RemoteShopInfo.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "data/remote_balance/RemoteRecordReader.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "framework/infos/JsonMember.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// A lot whose record has no "status" counts as switched off.
IapInfo ReadLot(const Json& record) {
    return IapInfo(JsonMember::Text(record, "key"), JsonMember::Bool(record, "status", false));
}

IapsInfo ReadGroup(const Json& record) {
    return IapsInfo(
        JsonMember::Text(record, "groupId"),
        RemoteRecordReader::List<IapInfo>(record, "iaps", ReadLot).value_or(std::vector<IapInfo>{}));
}

IapPriceInfo ReadPrice(const Json& record) {
    return IapPriceInfo(JsonMember::Text(record, "key"), JsonMember::Text(record, "crystalsPrice"));
}

}  // namespace

RemoteShopInfo::RemoteShopInfo() : resourcesRoot(engine::Resources::DefaultRoot()) {}

RemoteShopInfo::RemoteShopInfo(std::string key)
    : RemoteShopInfo(std::move(key), engine::Resources::DefaultRoot()) {}

RemoteShopInfo::RemoteShopInfo(std::string key, std::filesystem::path resourcesRoot)
    : FirebaseRemoteData(std::move(key)), resourcesRoot(std::move(resourcesRoot)) {}

// The search ends at the first entry of the lot even when its text is empty: with the entries
// ("a", "") and ("a", "50"), the lot "a" has no price and the result is false.
bool RemoteShopInfo::TryGetPrice(const std::string& lotId, std::string& price) const {
    price.clear();
    for (const IapPriceInfo& entry : iapPricesInfo) {
        if (entry.Key() != lotId) continue;
        price = entry.Price();
        break;
    }
    return !price.empty();
}

bool RemoteShopInfo::TryGetIapInfos(const std::string& groupId, const std::vector<IapInfo>*& iapInfos) const {
    for (const IapsInfo& group : iapsInfo) {
        if (group.GroupId() != groupId) continue;
        iapInfos = &group.Iaps();
        return true;
    }
    iapInfos = nullptr;
    return false;
}

// Only the first group of that id is searched; a lot listed in a second group with the same id is
// not found.
bool RemoteShopInfo::TryGetIapInfo(const std::string& groupId, const std::string& lotId,
                                   const IapInfo*& iapInfo) const {
    // Set before the search, so both ways of failing leave the caller with null.
    iapInfo = nullptr;
    const std::vector<IapInfo>* lots = nullptr;
    if (!TryGetIapInfos(groupId, lots)) return false;
    for (const IapInfo& lot : *lots) {
        if (lot.Key() != lotId) continue;
        iapInfo = &lot;
        return true;
    }
    return false;
}

void RemoteShopInfo::OnEnable() {
    const std::optional<Json> document = RemoteRecordReader::LoadResource(*this, resourcesRoot);
    if (!document) return;
    try {
        auto groups = RemoteRecordReader::List<IapsInfo>(*document, "IapGroups", ReadGroup);
        // Both lists are read before either is stored, so an exception in the prices also keeps
        // the old groups.
        auto prices = RemoteRecordReader::List<IapPriceInfo>(*document, "IapPrices", ReadPrice);
        // A list missing from the shipped default is passed over without a log entry, unlike one
        // missing from a remote value.
        if (groups) iapsInfo = std::move(*groups);
        if (prices) iapPricesInfo = std::move(*prices);
    } catch (const std::exception& error) {
        engine::Log::Error("The shipped shop of " + Key() + " cannot be read (" + error.what() + ")",
                           RemoteRecordReader::Context(*this));
    }
}

void RemoteShopInfo::OnData(const std::string& data) {
    constexpr std::string_view Keeps = "the shop's lots and prices stay";
    RemoteRecordReader::Read(*this, data, Keeps, [this, Keeps](const Json& document) {
        auto groups = RemoteRecordReader::List<IapsInfo>(document, "IapGroups", ReadGroup);
        auto prices = RemoteRecordReader::List<IapPriceInfo>(document, "IapPrices", ReadPrice);
        // Each list is checked by itself: a value with only "IapPrices" renews the prices, keeps
        // the groups and logs "IapGroups" as missing.
        if (groups)
            iapsInfo = std::move(*groups);
        else
            RemoteRecordReader::LogMissing(*this, "IapGroups", Keeps);
        if (prices)
            iapPricesInfo = std::move(*prices);
        else
            RemoteRecordReader::LogMissing(*this, "IapPrices", Keeps);
    });
}

}  // namespace bw
