#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/Lifetime.h"
#include "sdk/purchases/RuPurchases.h"

namespace bw {

// The rouble path's requests to the maker's payment server ("/riap.php", plain GETs without a time-out or
// a retry, through the SDK's loader): the player's order list and the report of a delivered order.
// Callbacks run on the main thread, only while `alive` lives.
class RuPurchasesLoader {
public:
    static constexpr std::string_view Path = "/riap.php";

    // Asks the server for the player's orders: `onLoaded` gets the server's list with the consumed marks of
    // `saved` carried over; a failed request or a reply that is no order list goes to `onLoadError`
    // (logged with the server).
    static void LoadPurchasesOfUser(const std::string& server, const std::string& userId, RuPurchases saved,
                                    engine::LifetimeRef alive, std::function<void(RuPurchases)> onLoaded,
                                    std::function<void()> onLoadError);
    // Tells the server that the order was delivered; the reply is not read.
    static void ConsumeOrder(const std::string& server, const std::string& orderId);

    // The text with every byte but letters, digits and "-._~" as %XX, for a query value.
    static std::string PercentEncode(std::string_view text);
};

}  // namespace bw
