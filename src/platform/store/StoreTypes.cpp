/*
 * Maps the store's enums to their names and back, and handles prices as whole decimal numbers. One
 * table per enum serves both directions, so a name that is written can be read again.
 * Decimal::Parse sets the ranges that the other Decimal methods build on: no sign, at most
 * MaxDigits digits and a scale from 0 to MaxScale.
 */
#include "platform/store/StoreTypes.h"

#include <array>
#include <utility>

namespace bw::platform {
namespace {

// A new enumerator needs a row here and a larger array size. A size larger than the rows would add
// a blank row, with the enumerator of value 0 and an empty name.
constexpr std::array<std::pair<ProductType, std::string_view>, 3> ProductTypes{{
    {ProductType::Consumable, "Consumable"},
    {ProductType::NonConsumable, "NonConsumable"},
    {ProductType::Subscription, "Subscription"},
}};

constexpr std::array<std::pair<InitializationFailureReason, std::string_view>, 3> InitializationFailures{{
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
}};

constexpr std::array<std::pair<PurchaseFailureReason, std::string_view>, 8> PurchaseFailures{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

// A value without a row gives "Unknown", which for ProductType and InitializationFailureReason
// does not read back through Named.
template <class E, size_t N>
std::string_view Name(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (const auto& [entry, name] : names) {
        if (entry == value) return name;
    }
    return "Unknown";
}

// The match is exact, including upper and lower case.
template <class E, size_t N>
std::optional<E> Named(const std::array<std::pair<E, std::string_view>, N>& names, std::string_view text) {
    for (const auto& [entry, name] : names) {
        if (name == text) return entry;
    }
    return std::nullopt;
}

constexpr int MaxScale = 6;
// Any 18-digit number fits in int64_t, so Parse can build units without an overflow check. Leading
// zeros count as digits too.
constexpr int MaxDigits = 18;

int64_t PowerOfTen(int exponent) {
    int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

}  // namespace

std::string_view NameOf(ProductType type) {
    return Name(ProductTypes, type);
}
std::string_view NameOf(InitializationFailureReason reason) {
    return Name(InitializationFailures, reason);
}
std::string_view NameOf(PurchaseFailureReason reason) {
    return Name(PurchaseFailures, reason);
}
std::optional<ProductType> ProductTypeNamed(std::string_view name) {
    return Named(ProductTypes, name);
}
std::optional<InitializationFailureReason> InitializationFailureNamed(std::string_view name) {
    return Named(InitializationFailures, name);
}
std::optional<PurchaseFailureReason> PurchaseFailureNamed(std::string_view name) {
    return Named(PurchaseFailures, name);
}

// "149.99" gathers units 14999 while the two digits after the point raise scale to 2. A second
// point falls through to the digit test and is refused, as are signs and spaces. ".5" is accepted,
// "5." and "." are not. "2.5" and "2.50" keep different scales and so compare unequal.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal value;
    bool point = false;
    int digits = 0;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (++digits > MaxDigits) return std::nullopt;
        if (point && ++value.scale > MaxScale) return std::nullopt;
        value.units = value.units * 10 + (c - '0');
    }
    if (digits == 0 || (point && value.scale == 0)) return std::nullopt;
    return value;
}

// "2" has scale 0 and gives 2 * 100 = 200; "1.999" has scale 3 and gives 1999 / 10 = 199.
int64_t Decimal::Hundredths() const {
    return scale <= 2 ? units * PowerOfTen(2 - scale) : units / PowerOfTen(scale - 2);
}

double Decimal::ToDouble() const {
    return static_cast<double>(units) / static_cast<double>(PowerOfTen(scale));
}

std::string Decimal::ToString() const {
    std::string digits = std::to_string(units);
    if (scale == 0) return digits;
    const auto decimals = static_cast<size_t>(scale);
    // Pads with zeros until one digit stands before the point: units 5 with scale 2 becomes "005",
    // then "0.05". This relies on units not being negative, which holds for what Parse returns.
    if (digits.size() <= decimals) digits = std::string(decimals + 1 - digits.size(), '0') + digits;
    const size_t whole = digits.size() - decimals;
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace bw::platform
