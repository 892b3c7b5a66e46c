/*
 * Takes purchases from the start of the store to the revenue report. Init declares the products;
 * the store's answer fills the wrappers, processes products that already carry a receipt and may
 * start the rouble path before the shop counts as loaded. BuyProduct then uses one path or the
 * other. Store transactions go through Process, which reports revenue before telling the owner,
 * while the rouble path announces purchase and payment in separate calls. The builder is shared by
 * all of this, supplying the products and the callbacks.
 */
#include "sdk/purchases/Purchaser2.h"

#include <exception>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/DateTime.h"
#include "sdk/KorvenitLocator.h"

namespace bw {
namespace {

constexpr const char* Context = "Purchaser2";
constexpr int64_t SecondsPerDay = 86400;

void Info(const std::string& message) {
    engine::Log::Info(message, Context);
}
void Error(const std::string& message) {
    engine::Log::Error(message, Context);
}

// Runs an owner's callback whose error must not stop the store; false when it threw.
template <class F>
bool Ignoring(F call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Error(error.what());
        return false;
    }
}

platform::Product ReportedProduct(const platform::StoreProduct& product) {
    return {product.definitionId, product.storeSpecificId, product.metadata.isoCurrencyCode,
            product.metadata.localizedPrice.ToDouble(), product.receipt};
}

}  // namespace

Purchaser2::RuPurchaserFactory& Purchaser2::Factory() {
    // A function-local static is built on first use, so a factory can be registered even during
    // the static initialisation of another source file.
    static RuPurchaserFactory factory;
    return factory;
}

void Purchaser2::SetRuPurchaserFactory(RuPurchaserFactory factory) {
    Factory() = std::move(factory);
}

void Purchaser2::Init(std::shared_ptr<Purchaser2Builder> given) {
    // Read before the assignment, after which the field no longer tells whether there was an
    // earlier builder. A null first builder leaves the field null, so the next call still counts
    // as the first.
    const bool first = builder == nullptr;
    builder = std::move(given);
    if (!first || !builder) return;
    store = GetWorld().Services().Find<platform::SimulatedStore>();
    if (!store) {
        // Takes the same route as a failure reported by the store, so the owner's failure callback
        // runs inside Init. storeController stays null, and BuyProduct refuses every request.
        OnInitializeFailed(platform::InitializationFailureReason::PurchasingUnavailable,
                           "no store on this device");
        return;
    }
    std::vector<platform::ProductDefinition> definitions;
    for (const auto& product : builder->Products)
        definitions.push_back({product->GooglePlayId, product->GetStoreType()});
    store->Initialize(std::move(definitions), *this);
}

const std::vector<std::shared_ptr<ProductWrapper>>& Purchaser2::Products() const {
    // Being static, the empty list outlives the call, so the returned reference stays valid
    // without a builder.
    static const std::vector<std::shared_ptr<ProductWrapper>> none;
    return builder ? builder->Products : none;
}

void Purchaser2::OnDestroy() {
    // Uses `store`, set in Init, rather than storeController, set only once the store has
    // answered: the component must also be detached if it is destroyed while still waiting.
    if (store) store->RemoveListener(*this);
    store = storeController = nullptr;
    SingletonBehaviour<Purchaser2>::OnDestroy();
}

void Purchaser2::OnInitialized(platform::SimulatedStore& initialized) {
    // IsInitialized turns true here, before the products are walked, whereas IsShopLoaded waits
    // until the owner has been told.
    storeController = &initialized;
    bool roubles = false;
    for (const auto& wrapper : Products()) {
        const platform::StoreProduct* loaded = initialized.WithId(wrapper->GooglePlayId);
        if (!loaded) {
            Error("Unable to load in-app purchase: " + wrapper->GooglePlayId);
            continue;
        }
        wrapper->SetProduct(*loaded);
        Info(engine::CompositeFormat::Format("Loaded product {0} with price {1} {2}", wrapper->GooglePlayId,
                                             loaded->metadata.isoCurrencyCode,
                                             loaded->metadata.localizedPrice.ToString()));
        roubles = roubles || loaded->metadata.isoCurrencyCode == "RUB";
        // Has to follow SetProduct, because HasReceipt reads the data stored there. Consumables
        // always answer false, so only non-consumables and subscriptions are processed again at
        // start.
        if (wrapper->HasReceipt()) Process(*loaded, true);
    }
    // A single rouble price is enough. The initialized callback and isLoaded are then left to
    // StartRuPurchasing and OnRuInited.
    if (roubles) return StartRuPurchasing();
    if (builder->OnStoreInitialized) Ignoring(builder->OnStoreInitialized);
    isLoaded = true;
}

void Purchaser2::StartRuPurchasing() {
    std::vector<RuProductInfo> products;
    for (const auto& wrapper : Products()) {
        const auto& loaded = wrapper->Product();
        // A product the store didn't load has no price or title to pass on; subscriptions are left
        // out of the rouble list.
        if (!loaded || wrapper->Type() == ProductWrapper::PurchaseType::Subscription) continue;
        RuProductInfo product;
        product.Id = loaded->definitionId;
        product.Type = wrapper->Type() == ProductWrapper::PurchaseType::Consumable
                           ? RuProductInfo::ProductType::Consumable
                           : RuProductInfo::ProductType::NonConsumable;
        // A price of 149.90 travels as 14990, which RuProductInfo::Price divides back into 149.9.
        product.PriceX100 = static_cast<int32_t>(loaded->metadata.localizedPrice.Hundredths());
        product.Title = loaded->metadata.localizedTitle;
        product.Desc = loaded->metadata.localizedDescription;
        products.push_back(std::move(product));
    }
    // An unset factory and one that returns null end alike: ruPurchaser stays null, which makes
    // BuyProduct choose the store.
    ruPurchaser = Factory() ? Factory()(Object()) : nullptr;
    if (!ruPurchaser) {
        // A build without the rouble path sells through the store in any currency.
        Error(
            "The store prices in roubles, but this build has no rouble payment path: purchases go through "
            "the store");
        if (builder->OnStoreInitialized) Ignoring(builder->OnStoreInitialized);
        isLoaded = true;
        return;
    }
    ruPurchaser->Init(std::move(products), *this);
}

void Purchaser2::OnRuInited() {
    // The rouble callback runs only if the general one is unset or returned without throwing. The
    // shop counts as loaded in either case.
    const bool first = !builder->OnStoreInitialized || Ignoring(builder->OnStoreInitialized);
    if (first && builder->OnRuStoreInitialized) Ignoring(builder->OnRuStoreInitialized);
    isLoaded = true;
}

void Purchaser2::OnRuFailInited() {
    // Clears only isLoaded: storeController and ruPurchaser stay set, so IsInitialized still
    // answers true while IsShopLoaded answers false.
    InitializationFailed("PurchasingUnavailable");
}

void Purchaser2::OnRuBought(const RuPurchase& order, const RuProductInfo&) {
    // No revenue is reported here, since the payment arrives separately through OnRuPaidEvent. An
    // id the builder doesn't know is ignored.
    if (ProductWrapper* wrapper = builder->GetProductWithId(order.Id)) PurchaseBought(*wrapper);
}

void Purchaser2::OnRuFailedToBought(const std::string& id, const std::string& error) {
    PurchaseFailed(id, error);
}

void Purchaser2::OnRuPaidEvent(const RuPurchase& order, const RuProductInfo& product) {
    ProductWrapper* wrapper = builder->GetProductWithId(order.Id);
    if (!wrapper) return;
    try {
        // The analytics call comes first, so if it throws, the paid callback is skipped; the error
        // is logged and doesn't reach the rouble path.
        KorvenitLocator::getPlugin().ImpressionLevelTrackPurchase(order.Id, product.Currency, product.Price(),
                                                                  "", "");
        if (builder->OnPaidEventCallback) builder->OnPaidEventCallback(*wrapper);
    } catch (const std::exception& error) {
        Error(error.what());
    }
}

void Purchaser2::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string&) {
    InitializationFailed(std::string(platform::NameOf(reason)));
}

void Purchaser2::InitializationFailed(const std::string& reason) {
    if (builder && builder->OnStoreFailedToInitialize) Ignoring(builder->OnStoreFailedToInitialize);
    isLoaded = false;
    Error("Unable to load in-apps purchasings: " + reason);
}

void Purchaser2::BuyProduct(const std::string& id) {
    if (!IsInitialized()) {
        Info("BuyProductID FAIL. Not initialized purchasing.");
        return;
    }
    const platform::StoreProduct* product = storeController->WithId(id);
    if (!product || !product->availableToPurchase) {
        Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    // Clearing the flag sends purchases through the store even when a rouble path exists. The
    // availability check above applies to both paths.
    if (UseRuPurchasing && ruPurchaser) {
        Info("PurchaserRu: Purchasing product asychronously: " + id);
        ruPurchaser->Buy(id);
        return;
    }
    Info("Purchasing product asychronously: " + id);
    storeController->InitiatePurchase(id);
}

platform::ProcessingResult Purchaser2::ProcessPurchase(const platform::StoreProduct& product) {
    return Process(product, false);
}

// Answers Complete only after the owner's bought callback has returned. An unknown id, a receipt
// not in the purchased state or a callback that throws a std::exception gives Pending.
platform::ProcessingResult Purchaser2::Process(const platform::StoreProduct& product, bool restored) {
    const std::string& id = product.definitionId;
    ProductWrapper* wrapper = builder ? builder->GetProductWithId(id) : nullptr;
    if (!wrapper) {
        Error("Product " + id + " not found in config!");
        if (builder && builder->OnFailCallback) builder->OnFailCallback(id, "not_found_id");
        return platform::ProcessingResult::Pending;
    }
    // The receipt check and the revenue report read the wrapper's copy, not the argument, so the
    // new data must be stored first.
    wrapper->SetProduct(product);
    if (wrapper->IsPendingOrCancelled()) {
        Info(product.receipt);
        Error("Purchase " + id + " is pending or cancelled, skip for now!");
        return platform::ProcessingResult::Pending;
    }
    // TrackPurchase catches standard exceptions, so a failing analytics call doesn't keep the
    // owner from delivering the product.
    ReportRevenue(*wrapper, restored);
    try {
        PurchaseBought(*wrapper);
    } catch (const std::exception& error) {
        Error(std::string("Unable to call onBoughtAction: ") + error.what() +
              ", keep purchase in pending state.");
        return platform::ProcessingResult::Pending;
    }
    return platform::ProcessingResult::Complete;
}

void Purchaser2::PurchaseBought(ProductWrapper& product) {
    Info("OnPurchaseBought: Successful bought " + product.GooglePlayId);
    if (builder->OnBoughtCallback) builder->OnBoughtCallback(product);
}

void Purchaser2::OnPurchaseFailed(const platform::StoreProduct& product,
                                  platform::PurchaseFailureReason reason) {
    PurchaseFailed(product.definitionId, std::string(platform::NameOf(reason)));
}

void Purchaser2::PurchaseFailed(const std::string& id, const std::string& reason) {
    Info("OnPurchaseFailed: FAIL. Product: '" + id + "', PurchaseFailureReason: " + reason);
    if (builder && builder->OnFailCallback) builder->OnFailCallback(id, reason);
}

void Purchaser2::ReportRevenue(ProductWrapper& product, bool restored) {
    switch (product.Type()) {
        case ProductWrapper::PurchaseType::Consumable:
            TrackPurchase(product);
            return;
        case ProductWrapper::PurchaseType::NonConsumable:
            // An owned product comes back with its receipt at later starts; skipping restored ones
            // keeps one sale from being counted repeatedly.
            if (!restored) TrackPurchase(product);
            return;
        case ProductWrapper::PurchaseType::Subscription:
            // Subscriptions ignore `restored`, as a renewal may first be seen at start; the stored
            // expiry decides instead.
            break;
    }
    const auto& period = product.Product()->subscription;
    auto* preferences = GetWorld().Services().Find<engine::Preferences>();
    // A free trial brings in no money, and without preferences there is no record of which period
    // was already reported.
    if (!period || period->isFreeTrial || !preferences) return;
    // The unchecked cast relies on Type(): a class other than SubscriptionWrapper that answered
    // Subscription would make it undefined behaviour.
    const auto& subscription = static_cast<const SubscriptionWrapper&>(product);
    // With 1000000 stored, the limit is 1086400: the same expiry seen again is skipped, while a
    // renewal 30 days later, 3592000, is reported. With nothing stored the limit is just 86400.
    if (period->expirySeconds < subscription.LastPaidTrackedTime(*preferences) + SecondsPerDay) return;
    Info(engine::CompositeFormat::Format(
        "Send subscription revenue for period from {0}",
        engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(period->expirySeconds)).ToLocalTime()));
    subscription.LastPaidTimeTracked(*preferences, period->expirySeconds);
    TrackPurchase(product);
}

void Purchaser2::TrackPurchase(ProductWrapper& product) {
    try {
        // Product() is dereferenced unchecked, so SetProduct must have run before; Process sees to
        // that.
        KorvenitLocator::getPlugin().ImpressionLevelTrackPurchase(ReportedProduct(*product.Product()));
        if (builder->OnPaidEventCallback) builder->OnPaidEventCallback(product);
    } catch (const std::exception& error) {
        Error(error.what());
    }
}

}  // namespace bw
