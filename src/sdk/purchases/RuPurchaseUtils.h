#pragma once

#include <cstdint>
#include <string>

#include "sdk/purchases/RuPurchases.h"

namespace bw::engine {
class Preferences;
}

namespace bw {

// The rouble path's ids and its saved order list.
class RuPurchaseUtils {
public:
    // The preference that keeps the order list.
    static constexpr const char* SavedKey = "completedPurchases";

    // The SHA-1 digest of the text's UTF-8 bytes, 40 lower-case hexadecimal digits.
    static std::string GetHash(const std::string& text);
    // The player's id at the payment server: the hash of the application id, "_" and the device's id.
    static std::string GetUserId(const std::string& applicationId, const std::string& deviceId);
    // The order id of a new payment of `product`: the hash of the user id, "_" and the product id (a
    // consumable's with "_" and `nowSeconds`); while an unpaid order of the list has it, "_" and the
    // seconds are appended again and hashed anew. A non-consumable paid before gets its old id back.
    static std::string GenerateOrderId(const std::string& userId, const RuProductInfo& product,
                                       const RuPurchases& list, int32_t nowSeconds);

    static void SaveCompletedPurchases(engine::Preferences& preferences, const RuPurchases& purchases);
    // An empty list when nothing is saved; throws std::runtime_error for a saved text that is no list.
    static RuPurchases LoadCompletedPurchases(const engine::Preferences& preferences);
};

}  // namespace bw
