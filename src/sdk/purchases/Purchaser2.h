#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SingletonBehaviour.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/purchases/IRuPurchaser.h"
#include "sdk/purchases/Purchaser2Builder.h"

namespace bw {

// The store component of the maker's SDK, one for the run: it declares the builder's products to the
// device's store, starts purchases, processes every paid transaction, reports its revenue to the analytics
// and passes the outcome to the builder's callbacks. Where the store prices a product in roubles it starts
// the rouble payment path and sends every purchase through it.
class Purchaser2 final : public SingletonBehaviour<Purchaser2>,
                         public platform::IStoreListener,
                         public IRuPurchaserListener {
public:
    // Adds the rouble payment path to the component's object; none where a build has no such path.
    using RuPurchaserFactory = std::function<IRuPurchaser*(engine::SceneObject&)>;
    static void SetRuPurchaserFactory(RuPurchaserFactory factory);

    // Takes `builder` in place of an earlier one; only the first one starts the store.
    void Init(std::shared_ptr<Purchaser2Builder> builder);
    const std::vector<std::shared_ptr<ProductWrapper>>& Products() const;
    bool IsInitialized() const { return storeController != nullptr; }
    bool IsShopLoaded() const { return isLoaded; }
    platform::SimulatedStore* StoreController() const { return storeController; }
    bool IsRuPurchasing() const { return ruPurchaser != nullptr; }

    // Starts a purchase; a refusal is only logged, outcomes arrive through the builder's callbacks.
    void BuyProduct(const std::string& id);
    // Nothing to restore on this platform.
    void RestorePurchases() {}

    // Purchases go through the rouble path when it exists.
    bool UseRuPurchasing = true;

    void OnInitialized(platform::SimulatedStore& store) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::ProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct& product,
                          platform::PurchaseFailureReason reason) override;

    void OnRuInited() override;
    void OnRuFailInited() override;
    void OnRuBought(const RuPurchase& order, const RuProductInfo& product) override;
    void OnRuFailedToBought(const std::string& id, const std::string& error) override;
    void OnRuPaidEvent(const RuPurchase& order, const RuProductInfo& product) override;

protected:
    void OnDestroy() override;

private:
    static RuPurchaserFactory& Factory();
    // `restored`: a bought product the store reports again at its start, whose revenue was reported.
    platform::ProcessingResult Process(const platform::StoreProduct& product, bool restored);
    void PurchaseBought(ProductWrapper& product);
    void PurchaseFailed(const std::string& id, const std::string& reason);
    void InitializationFailed(const std::string& reason);
    void ReportRevenue(ProductWrapper& product, bool restored);
    void TrackPurchase(ProductWrapper& product);
    void StartRuPurchasing();

    std::shared_ptr<Purchaser2Builder> builder;
    platform::SimulatedStore* storeController = nullptr;
    platform::SimulatedStore* store = nullptr;
    IRuPurchaser* ruPurchaser = nullptr;
    bool isLoaded = false;
};

}  // namespace bw
