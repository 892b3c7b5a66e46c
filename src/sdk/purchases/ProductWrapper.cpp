/*
 * Answers questions about a product from the store data last set on it, with fixed fallbacks while
 * there is none, and forwards purchases to the store component.
 */
#include "sdk/purchases/ProductWrapper.h"

#include <cctype>
#include <charconv>

#include "engine/io/Preferences.h"
#include "sdk/purchases/Purchaser2.h"

namespace bw {
namespace {

constexpr const char* Unavailable = "Unavailable";

// Whether `receipt` holds purchaseState (in any letter case), one or more backslashes and `":0,`: the
// state 0 inside the escaped purchase data.
bool ReportsPurchased(const std::string& receipt) {
    static constexpr std::string_view Word = "purchasestate";
    for (size_t at = 0; at + Word.size() <= receipt.size(); ++at) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold for non-ASCII bytes.
        size_t i = 0;
        while (i < Word.size() && std::tolower(static_cast<unsigned char>(receipt[at + i])) == Word[i]) ++i;
        if (i < Word.size()) continue;
        size_t next = at + Word.size();
        const size_t slashes = next;
        while (next < receipt.size() && receipt[next] == '\\') ++next;
        // The text purchaseState\":0, matches, while purchaseState\":1, does not, and neither does
        // an unescaped purchaseState":0, because at least one backslash is required. A failed
        // match moves on to the next occurrence of the word.
        if (next > slashes && receipt.compare(next, 4, "\":0,") == 0) return true;
    }
    return false;
}

}  // namespace

std::string ProductWrapper::PriceString() const {
    return product ? product->metadata.localizedPriceString : Unavailable;
}

std::string ProductWrapper::StoreTitle() const {
    return product ? product->metadata.localizedTitle : Unavailable;
}

bool ProductWrapper::IsPendingOrCancelled() const {
    return !product || !ReportsPurchased(product->receipt);
}

platform::ProductType ProductWrapper::GetStoreType() const {
    switch (Type()) {
        case PurchaseType::NonConsumable:
            return platform::ProductType::NonConsumable;
        case PurchaseType::Subscription:
            return platform::ProductType::Subscription;
        case PurchaseType::Consumable:
            break;
    }
    return platform::ProductType::Consumable;
}

void ProductWrapper::BuyAtStore() const {
    // With no store component the request is dropped, and the caller gets no sign of it.
    if (Purchaser2* store = Purchaser2::Instance()) store->BuyProduct(GooglePlayId);
}

int64_t SubscriptionWrapper::LastPaidTrackedTime(const engine::Preferences& preferences) const {
    const std::string text = preferences.GetString(LastPaidKey + GooglePlayId, "0");
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Parsing stops at the first character that isn't part of the number, so "12x" yields 12 with
    // `end` short of the text. Requiring the whole text to be used turns that into 0, like empty
    // or overflowing text.
    return error == std::errc() && end == text.data() + text.size() ? seconds : 0;
}

void SubscriptionWrapper::LastPaidTimeTracked(engine::Preferences& preferences, int64_t seconds) const {
    preferences.SetString(LastPaidKey + GooglePlayId, std::to_string(seconds));
}

}  // namespace bw
