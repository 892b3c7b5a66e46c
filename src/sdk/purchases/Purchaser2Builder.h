#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/purchases/ProductWrapper.h"

namespace bw {

class Purchaser2;

// The products and callbacks that the one owner of the store component hands it with Build. Every setter
// returns the builder, so calls chain. Make it with std::make_shared: the component keeps it.
class Purchaser2Builder final : public std::enable_shared_from_this<Purchaser2Builder> {
public:
    using Callback = std::function<void()>;
    using ProductCallback = std::function<void(ProductWrapper&)>;
    using FailCallback = std::function<void(const std::string& productId, const std::string& reason)>;

    // A new wrapper of the kind of `type`, with `appleId` as its Apple id when that is not empty.
    Purchaser2Builder& AddProduct(ProductWrapper::PurchaseType type, const std::string& id,
                                  const std::string& appleId);
    Purchaser2Builder& AddProduct(std::shared_ptr<ProductWrapper> product);
    // The first wrapper whose id equals `id` exactly; none when there is none.
    ProductWrapper* GetProductWithId(const std::string& id) const;

    Purchaser2Builder& SetOnStoreInitializedCallback(Callback callback);
    Purchaser2Builder& SetOnRuStoreInitializedCallback(Callback callback);
    Purchaser2Builder& SetOnStoreFailedToInitializeCallback(Callback callback);
    Purchaser2Builder& SetOnBoughtCallback(ProductCallback callback);
    Purchaser2Builder& SetOnFailCallback(FailCallback callback);
    Purchaser2Builder& SetOnPaidEventCallback(ProductCallback callback);

    // Hands this builder to the store component, which starts the store with the first builder it gets.
    Purchaser2* Build();

    std::vector<std::shared_ptr<ProductWrapper>> Products;
    Callback OnStoreInitialized;
    Callback OnRuStoreInitialized;
    Callback OnStoreFailedToInitialize;
    ProductCallback OnBoughtCallback;
    FailCallback OnFailCallback;
    ProductCallback OnPaidEventCallback;
};

}  // namespace bw
