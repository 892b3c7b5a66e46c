/*
 * Stands between the game and the store component: the constructor declares the catalogue's
 * products, wires the store's answers to this object and builds the component. Purchase announces
 * the attempt and passes it on; the answer comes back through the builder's callbacks. A success
 * is recorded in the slot, announced to the listeners and then saved, in that order, and an
 * exception on the way tells the store that the delivery did not complete. A failure, including a
 * component that was never built, ends in the purchaseFail event.
 */
#include "monetisation/purchases/Purchaser.h"

#include <algorithm>
#include <stdexcept>

#include "data/economy/PurchasesSlot.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/persistence/Storage.h"
#include "platform/store/ProductCatalog.h"

namespace bw {
namespace {

constexpr const char* Context = "Purchaser";

// A delivery that some listener failed: the store keeps the transaction pending.
class DeliveryCancelled final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value outside the enumeration leaves the switch as Consumable does, so it also maps to a
// consumable.
ProductWrapper::PurchaseType TypeOf(platform::ProductType type) {
    switch (type) {
        case platform::ProductType::NonConsumable:
            return ProductWrapper::PurchaseType::NonConsumable;
        case platform::ProductType::Subscription:
            return ProductWrapper::PurchaseType::Subscription;
        case platform::ProductType::Consumable:
            break;
    }
    return ProductWrapper::PurchaseType::Consumable;
}

// Empty text counts as blank, because all_of holds for an empty range. The unsigned char matters:
// isspace is undefined for negative values, which plain char can give for non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The first entry whose store name contains "Apple" wins, in any position of the name and
// case-sensitively; without one the id is empty.
std::string AppleIdOf(const platform::CatalogProduct& product) {
    for (const auto& entry : product.storeIds) {
        if (entry.store.find("Apple") != std::string::npos) return entry.id;
    }
    return {};
}

}  // namespace

Purchaser::Purchaser(PurchasesSlot& slot, const platform::ProductCatalog* catalog, Storage* storage)
    : slot(slot), storage(storage), builder(std::make_shared<Purchaser2Builder>()) {
    if (catalog) {
        for (const auto& product : catalog->products) {
            // The id is kept before the blank check, so this list can be longer than the declared
            // products; IsOwnedAnyIAP runs over it.
            catalogIds.push_back(product.id);
            if (!IsBlank(product.id))
                builder->AddProduct(TypeOf(product.type), product.id, AppleIdOf(product));
        }
    }
    // The callbacks are set before Build, so an answer that comes early already finds them. They
    // capture this, while the builder is shared and may outlive the object, hence the clearing in
    // the destructor.
    builder
        ->SetOnStoreInitializedCallback([this] {
            engine::Log::Info("Initialized successfully", Context);
            int errors = 0;
            initializeSuccess.Invoke(errors);
        })
        .SetOnStoreFailedToInitializeCallback([this] {
            engine::Log::Error("Purchasing failed to initialize", Context);
            int errors = 0;
            initializeFail.Invoke(errors);
        })
        .SetOnRuStoreInitializedCallback([this] { isRuStoreInitialized = true; })
        .SetOnBoughtCallback([this](ProductWrapper& product) { OnPurchaseSuccess(product); })
        .SetOnFailCallback([this](const std::string& productId, const std::string& reason) {
            OnPurchaseFailed(productId, reason);
        });
    controller = builder->Build();
    // Runs after Build because Products then reads the component's own list. IsOwned is asked here
    // and IsConsumableOwned is not, so a product recorded only as a consumable is not replayed at
    // start.
    for (const auto& product : Products()) {
        if (slot.IsOwned(product->GooglePlayId)) ownedProducts.push_back(product);
    }
}

Purchaser::~Purchaser() {
    // The store component lives on for the run; its answers end here.
    builder->OnStoreInitialized = builder->OnStoreFailedToInitialize = builder->OnRuStoreInitialized =
        nullptr;
    builder->OnBoughtCallback = nullptr;
    builder->OnFailCallback = nullptr;
}

// Without a live component the builder's declared products are returned, so lookups by id still
// work when purchasing is unavailable.
const std::vector<std::shared_ptr<ProductWrapper>>& Purchaser::Products() const {
    return controller ? controller->Products() : builder->Products;
}

ProductWrapper* Purchaser::TryGet(const std::string& productId) const {
    for (const auto& product : Products()) {
        if (product->GooglePlayId == productId) return product.get();
    }
    return nullptr;
}

bool Purchaser::IsOwned(const std::string& productId) const {
    const ProductWrapper* product = TryGet(productId);
    return product && IsOwned(*product);
}

// Compares addresses, not ids: the wrapper has to be the very object held by Products().
bool Purchaser::IsOwned(const ProductWrapper& product) const {
    return std::any_of(ownedProducts.begin(), ownedProducts.end(),
                       [&product](const auto& owned) { return owned.get() == &product; });
}

void Purchaser::Purchase(const std::string& productId) {
    if (!controller) {
        engine::Log::Error("Purchase failed because was not initialized", Context);
        // The failure goes out through the same event as a store refusal, so a payer waiting for
        // an answer gets one, and gets it before this call returns.
        OnPurchaseFailed(productId, "PurchasingUnavailable");
        return;
    }
    // The count is not read: a purchaseWill listener that throws is logged by the event and does
    // not stop the purchase.
    int errors = 0;
    purchaseWill.Invoke(productId, errors);
    controller->BuyProduct(productId);
}

void Purchaser::RestorePurchases() {
    if (!controller) {
        engine::Log::Error("Purchase failed because was not initialized", Context);
        // A restore concerns no single product, so "*" takes the place of the id.
        OnPurchaseFailed("*", "PurchasingUnavailable");
        return;
    }
    controller->RestorePurchases();
}

bool Purchaser::IsOwnedAnyIAP() {
    // Receipts are consulted only while both lists are empty; a single recorded id of either kind
    // is enough to skip them. Reading can therefore write to the slot, which is why the method is
    // not const.
    if (slot.OwnedProductIds().empty() && slot.ConsumableOwnedProductIds().empty()) {
        for (const auto& product : Products()) {
            if (!product->HasReceipt()) continue;
            if (product->Type() == ProductWrapper::PurchaseType::Consumable) {
                slot.ConsumableOwn(product->GooglePlayId);
            } else {
                slot.Own(product->GooglePlayId);
            }
        }
    }
    // Goes through the catalogue's ids rather than the slot's lists, so a recorded id that the
    // catalogue does not contain does not count.
    return std::any_of(catalogIds.begin(), catalogIds.end(), [this](const std::string& id) {
        return slot.IsOwned(id) || slot.IsConsumableOwned(id);
    });
}

// The slot is written before the event, so a listener that asks it already sees the product; the
// record is not taken back when a listener fails. With three listeners of which one throws, the
// other two still run, errors is 1, and the exception leaves before SaveDelivery.
void Purchaser::OnPurchaseSuccess(ProductWrapper& product) {
    if (product.Type() == ProductWrapper::PurchaseType::Consumable) {
        slot.ConsumableOwn(product.GooglePlayId);
    } else {
        slot.Own(product.GooglePlayId);
    }
    int errors = 0;
    productOwn.Invoke(product, errors);
    if (errors > 0)
        throw DeliveryCancelled(engine::CompositeFormat::Format("There are {0} errors while delivering {1}",
                                                                errors, product.GooglePlayId));
    SaveDelivery(product.GooglePlayId);
}

// The store confirms the transaction once this returns: what the delivery changed is on the device before
// that, so a kill afterwards loses nothing. A write error does not hold the confirmation back (the records
// stay changed in memory and the next pass writes them); it is logged with the product.
void Purchaser::SaveDelivery(const std::string& productId) {
    if (!storage) return;
    // The handler borrows productId by reference, so the subscription is held in a local and must
    // not outlive this call.
    engine::Subscription errors =
        storage->OnError().Subscribe(Listener<Distributor::Error>([&productId](Distributor::Error error) {
            if (error == Distributor::Error::None) return;
            engine::Log::Error("The delivery of " + productId +
                                   " could not be saved before the store confirms it (error " +
                                   std::to_string(static_cast<int>(error)) + ")",
                               Context);
        }));
    storage->SaveNow();
}

void Purchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Error("Product " + productId + " failed to purchase: " + reason, Context);
    int errors = 0;
    purchaseFail.Invoke(productId, reason, errors);
}

}  // namespace bw
