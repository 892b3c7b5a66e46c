#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "monetisation/purchases/SafeEvent.h"
#include "sdk/purchases/Purchaser2.h"

namespace bw {

class PurchasesSlot;
class Storage;
namespace platform {
class ProductCatalog;
}

// The game's one entry to in-app purchases: builds the store component from the store's catalogue, keeps
// what the player bought in the Purchases slot, starts purchases, answers ownership questions and announces
// every outcome through events whose listeners cannot break one another.
class Purchaser {
public:
    static constexpr int Row = 8;

    // `catalog` none: no product is declared. `storage` none: a delivered purchase is saved by the next
    // periodic pass.
    Purchaser(PurchasesSlot& slot, const platform::ProductCatalog* catalog, Storage* storage);
    ~Purchaser();
    Purchaser(const Purchaser&) = delete;
    Purchaser& operator=(const Purchaser&) = delete;

    // The store's products the save listed as owned at construction, in the store's order.
    const std::vector<std::shared_ptr<ProductWrapper>>& OwnedProducts() const { return ownedProducts; }
    bool IsRuStoreInitialized() const { return isRuStoreInitialized; }

    SafeEventAction<>& InitializeSuccess() { return initializeSuccess; }
    SafeEventAction<>& InitializeFail() { return initializeFail; }
    SafeEventAction<const std::string&>& PurchaseWill() { return purchaseWill; }
    SafeEventAction<const std::string&, const std::string&>& PurchaseFail() { return purchaseFail; }
    SafeEventAction<const ProductWrapper&>& ProductOwn() { return productOwn; }

    // The store layer's products, declared from the catalogue, in its order.
    const std::vector<std::shared_ptr<ProductWrapper>>& Products() const;
    // The first of the store's products with exactly that id; none when there is none.
    ProductWrapper* TryGet(const std::string& productId) const;
    bool IsOwned(const std::string& productId) const;
    bool IsOwned(const ProductWrapper& product) const;
    // Raises PurchaseWill and asks the store to buy; without a store component, one PurchaseFail
    // "PurchasingUnavailable".
    void Purchase(const std::string& productId);
    void RestorePurchases();
    // Whether the player bought anything; an empty save first takes over what the store reports as owned.
    bool IsOwnedAnyIAP();

private:
    void OnPurchaseSuccess(ProductWrapper& product);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void SaveDelivery(const std::string& productId);

    PurchasesSlot& slot;
    Storage* storage;
    // Every product id of the catalogue, blank ones included.
    std::vector<std::string> catalogIds;
    SafeEventAction<> initializeSuccess;
    SafeEventAction<> initializeFail;
    SafeEventAction<const std::string&> purchaseWill;
    SafeEventAction<const std::string&, const std::string&> purchaseFail;
    SafeEventAction<const ProductWrapper&> productOwn;
    std::vector<std::shared_ptr<ProductWrapper>> ownedProducts;
    std::shared_ptr<Purchaser2Builder> builder;
    engine::Handle<Purchaser2> controller;
    bool isRuStoreInitialized = false;
};

}  // namespace bw
