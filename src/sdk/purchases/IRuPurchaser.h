#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

// A product as the rouble payment path sells it.
struct RuProductInfo {
    enum class ProductType { Consumable = 0, NonConsumable = 1 };

    std::string Id;
    // The price in hundredths of a rouble.
    int32_t PriceX100 = 0;
    ProductType Type = ProductType::Consumable;
    std::string Title;
    std::string Desc;
    std::string Currency = "RUB";

    double Price() const { return PriceX100 / 100.0; }
};

// One payment order of the rouble path.
struct RuPurchase {
    std::string Id;
    std::string OrderId;
    bool IsConsumed = false;
    bool IsPaid = false;
};

// What the rouble path reports to the store component, on the main thread.
class IRuPurchaserListener {
public:
    virtual ~IRuPurchaserListener() = default;
    virtual void OnRuInited() = 0;
    virtual void OnRuFailInited() = 0;
    virtual void OnRuBought(const RuPurchase& order, const RuProductInfo& product) = 0;
    virtual void OnRuFailedToBought(const std::string& id, const std::string& error) = 0;
    virtual void OnRuPaidEvent(const RuPurchase& order, const RuProductInfo& product) = 0;
};

// The rouble payment path: the store component starts it when the store prices a product in roubles and
// then sends every purchase to it.
class IRuPurchaser {
public:
    virtual ~IRuPurchaser() = default;
    // Starts the path for `products`; does nothing once started.
    virtual void Init(std::vector<RuProductInfo> products, IRuPurchaserListener& listener) = 0;
    // Starts a payment when the path can take one; otherwise does nothing and reports nothing.
    virtual void Buy(const std::string& sku) = 0;
};

}  // namespace bw
