#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/StoreTypes.h"

namespace bw::engine {
class Resources;
}

namespace bw::platform {

// One product of the store's catalogue: its id and kind, its ids at other stores, its price tier at the
// Apple store and its price in each currency the store may charge in.
struct CatalogProduct {
    struct StoreId {
        std::string store;
        std::string id;
    };

    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<StoreId> storeIds;
    int applePriceTier = 0;
    std::map<std::string, Decimal> prices;
    std::string title;
    std::string description;
    // Subscriptions only: the length of a paid period and of the free trial that starts one, in days.
    int periodDays = 30;
    int freeTrialDays = 0;
};

// The store's product catalogue, the content asset "Resources/IAPProductCatalog.json":
// {"products": [{"id", "type": "Consumable" | "NonConsumable" | "Subscription", "storeIDs": [{"store",
// "id"}], "applePriceTier", "prices": {"USD": "2.99", ...}, "title", "description", "periodDays",
// "freeTrialDays"}]}.
class ProductCatalog {
public:
    static constexpr const char* DefaultAsset = "Resources/IAPProductCatalog.json";

    std::vector<CatalogProduct> products;

    // The first product with exactly that id; none when there is none.
    const CatalogProduct* Find(const std::string& id) const;

    // Throws std::runtime_error naming the product and the member at fault.
    static ProductCatalog FromJson(const nlohmann::json& json);
    // The catalogue of a content asset; none (logged with the file) when it is missing or unusable.
    static std::optional<ProductCatalog> Read(const engine::Resources& resources,
                                              const std::string& relativePath);
};

}  // namespace bw::platform
