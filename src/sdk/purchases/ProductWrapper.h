#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/store/StoreTypes.h"

namespace bw::engine {
class Preferences;
}

namespace bw {

// One product the game declares, and what the store has loaded for it (none until the store has loaded).
class ProductWrapper {
public:
    enum class PurchaseType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

    explicit ProductWrapper(std::string id) : GooglePlayId(id), AppStoreId(std::move(id)) {}
    ProductWrapper(std::string googlePlayId, std::string appStoreId)
        : GooglePlayId(std::move(googlePlayId)), AppStoreId(std::move(appStoreId)) {}
    virtual ~ProductWrapper() = default;

    virtual PurchaseType Type() const = 0;
    virtual void Buy() = 0;
    virtual bool HasReceipt() const = 0;

    // The product id at the store, with the purchase layer and in the save.
    const std::string GooglePlayId;
    // The id at the Apple store; kept, never read.
    const std::string AppStoreId;

    const std::string& Id() const { return GooglePlayId; }
    // The localised price, or "Unavailable" while none is loaded.
    std::string PriceString() const;
    std::string StoreTitle() const;
    bool IsLoadedFromStore() const { return product.has_value(); }
    bool IsAvailableAtStore() const { return product && product->availableToPurchase; }
    // True unless the receipt's purchase data reports the state 0, purchased.
    bool IsPendingOrCancelled() const;
    platform::ProductType GetStoreType() const;
    void SetProduct(platform::StoreProduct loaded) { product = std::move(loaded); }
    const std::optional<platform::StoreProduct>& Product() const { return product; }

protected:
    // Asks the store component to buy this product.
    void BuyAtStore() const;

private:
    std::optional<platform::StoreProduct> product;
};

class ConsumableWrapper final : public ProductWrapper {
public:
    using ProductWrapper::ProductWrapper;
    PurchaseType Type() const override { return PurchaseType::Consumable; }
    void Buy() override { BuyAtStore(); }
    bool HasReceipt() const override { return false; }
};

class NonConsumableWrapper : public ProductWrapper {
public:
    using ProductWrapper::ProductWrapper;
    PurchaseType Type() const override { return PurchaseType::NonConsumable; }
    // An owned product is not bought again.
    void Buy() override {
        if (!HasReceipt()) BuyAtStore();
    }
    bool HasReceipt() const override { return Product() && Product()->HasReceipt(); }
};

// A subscription, with the expiry of the last period whose revenue was reported, kept in the preferences
// under LastPaidKey + id as decimal seconds since 1970-01-01 UTC.
class SubscriptionWrapper final : public NonConsumableWrapper {
public:
    static constexpr const char* LastPaidKey = "f4g45hj65j534g4334lastpaid_";

    using NonConsumableWrapper::NonConsumableWrapper;
    PurchaseType Type() const override { return PurchaseType::Subscription; }

    // 0 when nothing (or no number) is stored.
    int64_t LastPaidTrackedTime(const engine::Preferences& preferences) const;
    void LastPaidTimeTracked(engine::Preferences& preferences, int64_t seconds) const;
};

}  // namespace bw
