/*
 * Gathers products and callbacks through chainable calls, then hands itself to the store
 * component. Products must be added before the first Build, which declares them to the store;
 * callbacks are looked up when they are due, so one set later still takes effect.
 */
#include "sdk/purchases/Purchaser2Builder.h"

#include "sdk/purchases/Purchaser2.h"

namespace bw {

Purchaser2Builder& Purchaser2Builder::AddProduct(ProductWrapper::PurchaseType type, const std::string& id,
                                                 const std::string& appleId) {
    const std::string& apple = appleId.empty() ? id : appleId;
    switch (type) {
        case ProductWrapper::PurchaseType::Consumable:
            return AddProduct(std::make_shared<ConsumableWrapper>(id, apple));
        case ProductWrapper::PurchaseType::NonConsumable:
            return AddProduct(std::make_shared<NonConsumableWrapper>(id, apple));
        case ProductWrapper::PurchaseType::Subscription:
            return AddProduct(std::make_shared<SubscriptionWrapper>(id, apple));
    }
    // Reached only by a value outside the enum, for which nothing is added.
    return *this;
}

Purchaser2Builder& Purchaser2Builder::AddProduct(std::shared_ptr<ProductWrapper> product) {
    // Dropping null here lets the loops over Products dereference each entry unchecked.
    if (product) Products.push_back(std::move(product));
    return *this;
}

ProductWrapper* Purchaser2Builder::GetProductWithId(const std::string& id) const {
    for (const auto& product : Products) {
        // With duplicate ids the first one added wins. The builder keeps ownership, so the pointer
        // must not outlive the product's entry.
        if (product->GooglePlayId == id) return product.get();
    }
    return nullptr;
}

Purchaser2Builder& Purchaser2Builder::SetOnStoreInitializedCallback(Callback callback) {
    OnStoreInitialized = std::move(callback);
    return *this;
}
Purchaser2Builder& Purchaser2Builder::SetOnRuStoreInitializedCallback(Callback callback) {
    OnRuStoreInitialized = std::move(callback);
    return *this;
}
Purchaser2Builder& Purchaser2Builder::SetOnStoreFailedToInitializeCallback(Callback callback) {
    OnStoreFailedToInitialize = std::move(callback);
    return *this;
}
Purchaser2Builder& Purchaser2Builder::SetOnBoughtCallback(ProductCallback callback) {
    OnBoughtCallback = std::move(callback);
    return *this;
}
Purchaser2Builder& Purchaser2Builder::SetOnFailCallback(FailCallback callback) {
    OnFailCallback = std::move(callback);
    return *this;
}
Purchaser2Builder& Purchaser2Builder::SetOnPaidEventCallback(ProductCallback callback) {
    OnPaidEventCallback = std::move(callback);
    return *this;
}

Purchaser2* Purchaser2Builder::Build() {
    Purchaser2* store = Purchaser2::Instance();
    // The component shares ownership, so the builder must itself be held by a shared_ptr;
    // otherwise shared_from_this throws std::bad_weak_ptr.
    if (store) store->Init(shared_from_this());
    return store;
}

}  // namespace bw
