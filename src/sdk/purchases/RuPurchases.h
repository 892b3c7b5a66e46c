#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/purchases/IRuPurchaser.h"

namespace bw {

// The rouble path's payment orders in the order they were added, as the device keeps them and as the
// payment server lists them: {"List": [{"Id", "OrderId", "IsConsumed", "IsPaid"}, ...]}.
struct RuPurchases {
    std::vector<RuPurchase> List;

    // The first order with exactly that order id; none when there is none.
    RuPurchase* GetByOrderId(const std::string& orderId);
    const RuPurchase* GetByOrderId(const std::string& orderId) const;

    // The record of `text`; an empty text, an empty object or one without "List" is an empty list. Throws
    // std::runtime_error (naming `source`) for text that is too large or too deep, no JSON object, or
    // holds an order that is not an object with texts "Id" and "OrderId" (and flags, where given, true or
    // false).
    static RuPurchases FromJson(std::string_view text, std::string_view source);
    std::string ToJson() const;

    // The server's list in place of the saved one: the orders the device has delivered and reported keep
    // that mark; orders only the device knew are dropped.
    static RuPurchases MergeServerList(RuPurchases loaded, const RuPurchases& saved);
};

}  // namespace bw
