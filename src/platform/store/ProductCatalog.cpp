/*
 * Loads the store's products from a JSON asset and checks each before use. Read resolves the path,
 * reads the text under a size limit, checks and parses it and passes it to FromJson, which builds
 * the products one by one through ProductFromJson and its helpers. One faulty product makes the
 * whole catalogue fail: the helpers throw, FromJson adds the product's name, and Read logs the
 * error with the file and returns nothing. SimulatedStore relies on two rules kept here, at least
 * one price per product and no subscription with a period of zero days.
 */
#include "platform/store/ProductCatalog.h"

#include <stdexcept>

#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace bw::platform {
namespace {

constexpr const char* Context = "SimulatedStore";
constexpr engine::InputLimits Limits{256u << 10, 8};
constexpr int MaxDays = 3660;

std::string Text(const nlohmann::json& json, const char* key) {
    if (!json.contains(key)) return {};
    if (!json[key].is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    return json[key].get<std::string>();
}

int Days(const nlohmann::json& json, const char* key, int fallback) {
    if (!json.contains(key)) return fallback;
    // Checked as 64 bits before the narrowing to int. An unsigned number too large for int64_t
    // turns negative, as 18446744073709551615 turns into -1, and fails the lower bound.
    if (!json[key].is_number_integer() || json[key].get<int64_t>() < 0 || json[key].get<int64_t>() > MaxDays)
        throw std::runtime_error(std::string("\"") + key + "\" must be a whole number of days up to " +
                                 std::to_string(MaxDays));
    return json[key].get<int>();
}

CatalogProduct ProductFromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("a product must be an object");
    CatalogProduct product;
    product.id = Text(json, "id");
    const auto type = ProductTypeNamed(Text(json, "type"));
    if (!type) throw std::runtime_error("\"type\" must be Consumable, NonConsumable or Subscription");
    product.type = *type;
    if (json.contains("storeIDs")) {
        if (!json["storeIDs"].is_array()) throw std::runtime_error("\"storeIDs\" must be a list");
        for (const auto& entry : json["storeIDs"]) {
            if (!entry.is_object()) throw std::runtime_error("a store id must be an object");
            product.storeIds.push_back({Text(entry, "store"), Text(entry, "id")});
        }
    }
    if (json.contains("applePriceTier")) {
        if (!json["applePriceTier"].is_number_integer() || json["applePriceTier"].get<int64_t>() < 0 ||
            json["applePriceTier"].get<int64_t>() > 1000)
            throw std::runtime_error("\"applePriceTier\" must be a whole number from 0 to 1000");
        product.applePriceTier = json["applePriceTier"].get<int>();
    }
    // LoadProducts falls back to the first price when neither its currency nor USD is listed, so
    // an empty list would leave it with nothing to read.
    if (!json.contains("prices") || !json["prices"].is_object() || json["prices"].empty())
        throw std::runtime_error("\"prices\" must be an object with a price per currency");
    for (const auto& [currency, price] : json["prices"].items()) {
        // A price must be written as a text: "2.99" is parsed as a decimal, while the JSON number
        // 2.99 gives nullopt and is refused.
        const auto value = price.is_string() ? Decimal::Parse(price.get<std::string>()) : std::nullopt;
        if (currency.size() != 3 || !value)
            throw std::runtime_error("the price in \"" + currency +
                                     "\" must be a decimal text under a three-letter currency code");
        product.prices.emplace(currency, *value);
    }
    product.title = Text(json, "title");
    product.description = Text(json, "description");
    product.periodDays = Days(json, "periodDays", product.periodDays);
    product.freeTrialDays = Days(json, "freeTrialDays", product.freeTrialDays);
    // PeriodAt divides by the length of the period, so zero days would be a division by zero.
    if (product.type == ProductType::Subscription && product.periodDays == 0)
        throw std::runtime_error("a subscription's \"periodDays\" must be 1 or more");
    return product;
}

}  // namespace

// The pointer leads into `products` and is valid until that vector is changed or destroyed.
const CatalogProduct* ProductCatalog::Find(const std::string& id) const {
    for (const auto& product : products) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

ProductCatalog ProductCatalog::FromJson(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("products") || !json["products"].is_array())
        throw std::runtime_error("the catalogue must be an object with a list \"products\"");
    ProductCatalog catalog;
    for (const auto& entry : json["products"]) {
        try {
            catalog.products.push_back(ProductFromJson(entry));
        } catch (const std::exception& error) {
            // A product without a usable id is named by its place: if two products were read
            // before it, it is "#3".
            const std::string id = entry.is_object() && entry.contains("id") && entry["id"].is_string()
                                       ? entry["id"].get<std::string>()
                                       : "#" + std::to_string(catalog.products.size() + 1);
            throw std::runtime_error("product " + id + ": " + error.what());
        }
    }
    return catalog;
}

std::optional<ProductCatalog> ProductCatalog::Read(const engine::Resources& resources,
                                                   const std::string& relativePath) {
    const auto file = resources.Resolve(relativePath);
    if (!file) {
        engine::Log::Error(relativePath + ": the product catalogue lies outside the content folder", Context);
        return std::nullopt;
    }
    std::string text;
    if (auto status = engine::FileSystem::ReadAll(*file, text, Limits.maxBytes); !status) {
        engine::Log::Error(file->string() + ": " + status.message, Context);
        return std::nullopt;
    }
    try {
        // Runs before the parser, so a text beyond the limits is refused without being parsed.
        Limits.CheckJsonText(text, file->string());
        return FromJson(nlohmann::json::parse(text));
    } catch (const std::exception& error) {
        engine::Log::Error(file->string() + ": " + error.what(), Context);
        return std::nullopt;
    }
}

}  // namespace bw::platform
