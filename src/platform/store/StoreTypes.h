#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw::platform {

// The kinds of store products, with the numbers the store uses for them.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// Why a purchase did not happen.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

// What the owner of the store answers for a transaction it was handed: done, or offer it again later.
enum class ProcessingResult { Complete, Pending };

std::string_view NameOf(ProductType type);
std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);
std::optional<ProductType> ProductTypeNamed(std::string_view name);
std::optional<InitializationFailureReason> InitializationFailureNamed(std::string_view name);
std::optional<PurchaseFailureReason> PurchaseFailureNamed(std::string_view name);

// A price exactly as the catalogue writes it: `units` in steps of 10^-scale ("149.99": 14999, scale 2), so
// that conversions to hundredths lose nothing to binary fractions.
struct Decimal {
    int64_t units = 0;
    int scale = 0;

    // A plain decimal number of up to 18 digits and 6 decimals ("2", "149.99"); none for anything else.
    static std::optional<Decimal> Parse(std::string_view text);
    // The price in hundredths, the rest dropped toward zero.
    int64_t Hundredths() const;
    double ToDouble() const;
    // "149.99", with the decimals the catalogue wrote.
    std::string ToString() const;
    bool operator==(const Decimal&) const = default;
};

// What the store loaded for one product: texts and price in the player's currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    Decimal localizedPrice;
};

// The current period of a bought subscription.
struct SubscriptionPeriod {
    // Seconds since 1970-01-01 UTC at which the current period ends.
    int64_t expirySeconds = 0;
    bool isFreeTrial = false;
};

// One product as the store knows it: its definition, what was loaded for it and, for a bought one or a
// transaction under way, the store's receipt.
struct StoreProduct {
    std::string definitionId;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // The receipt of the product's last transaction: JSON with "Store", "TransactionID" and "Payload"
    // (the text of an object with the purchase data "json" and its "signature"). Empty when there is none.
    std::string receipt;
    std::string transactionId;
    std::optional<SubscriptionPeriod> subscription;

    bool HasReceipt() const { return !receipt.empty(); }
};

// A product the owner of the store asks it to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

}  // namespace bw::platform
