#include "sdk/purchases/RuPurchaseUtils.h"

#include "engine/io/Preferences.h"
#include "engine/text/Digest.h"

namespace bw {

std::string RuPurchaseUtils::GetHash(const std::string& text) {
    return engine::Sha1Hex(text);
}

std::string RuPurchaseUtils::GetUserId(const std::string& applicationId, const std::string& deviceId) {
    return GetHash(applicationId + "_" + deviceId);
}

std::string RuPurchaseUtils::GenerateOrderId(const std::string& userId, const RuProductInfo& product,
                                             const RuPurchases& list, int32_t nowSeconds) {
    const std::string seconds = "_" + std::to_string(nowSeconds);
    std::string base = userId + "_" + product.Id;
    if (product.Type == RuProductInfo::ProductType::Consumable) base += seconds;
    std::string id = GetHash(base);
    for (const RuPurchase& order : list.List) {
        if (order.OrderId != id || order.IsPaid) continue;
        base += seconds;
        id = GetHash(base);
    }
    return id;
}

void RuPurchaseUtils::SaveCompletedPurchases(engine::Preferences& preferences, const RuPurchases& purchases) {
    preferences.SetString(SavedKey, purchases.ToJson());
    preferences.Save();
}

RuPurchases RuPurchaseUtils::LoadCompletedPurchases(const engine::Preferences& preferences) {
    return RuPurchases::FromJson(preferences.GetString(SavedKey), std::string("the saved ") + SavedKey);
}

}  // namespace bw
