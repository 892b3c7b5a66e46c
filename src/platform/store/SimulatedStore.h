#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "platform/store/ProductCatalog.h"
#include "platform/store/StoreDialog.h"
#include "platform/store/StoreScript.h"
#include "platform/store/StoreTypes.h"
#include "platform/store/TransactionLedger.h"

namespace bw::engine {
class UiRoot;
}

namespace bw::platform {

class SimulatedStore;

// The owner of the store's answers; every call comes on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(SimulatedStore& store) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A paid (or deferred) transaction of `product`, whose receipt is that transaction's. Complete confirms
    // it; Pending leaves it to be offered again at the next start.
    virtual ProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// Our stand-in for the device's in-app purchasing service, a world service: it sells the products of its
// catalogue (content "Resources/IAPProductCatalog.json") in the currency its script names, answers after
// the script's latency with its outcomes (data folder "store/script.json"), keeps every transaction in
// "store/transactions.json" and offers the unconfirmed ones again at each start. With a screen, a purchase
// the script does not answer waits for the player's answer on a payment sheet; without one, it is paid.
class SimulatedStore {
public:
    // `catalog` none: the content's catalogue could not be read, and every start fails.
    SimulatedStore(std::filesystem::path dataFolder, std::optional<ProductCatalog> catalog);
    ~SimulatedStore();
    SimulatedStore(const SimulatedStore&) = delete;
    SimulatedStore& operator=(const SimulatedStore&) = delete;

    // The catalogue the game declares its products from; none when it could not be read.
    const ProductCatalog* DefaultCatalog() const { return catalog ? &*catalog : nullptr; }

    // Starts the store for `products` with `listener` as the owner, in place of an earlier one: after the
    // latency, OnInitialized and then a ProcessPurchase for every unconfirmed transaction, or
    // OnInitializeFailed.
    void Initialize(std::vector<ProductDefinition> products, IStoreListener& listener);
    // Ends the answers to `listener` (its owner is going away).
    void RemoveListener(const IStoreListener& listener);

    // The screen of the payment sheet; none: unscripted purchases are paid at once.
    void SetUi(engine::UiRoot* root) { ui = root; }

    bool IsInitialized() const { return initialized; }
    // The declared products the catalogue knows, as loaded at the start.
    const std::vector<StoreProduct>& Products() const { return products; }
    const StoreProduct* WithId(const std::string& id) const;
    // Starts a purchase; its outcome arrives through the listener.
    void InitiatePurchase(const std::string& productId);

    // Seconds since 1970-01-01 UTC (the system clock unless a test sets it).
    void SetClock(std::function<int64_t()> now) { clock = std::move(now); }
    const TransactionLedger& Ledger() const { return ledger; }

private:
    engine::Task<> InitializeAsync(engine::CancellationToken token);
    engine::Task<> PurchaseAsync(std::string productId, engine::CancellationToken token);
    std::optional<std::string> Prepare();
    void LoadProducts();
    void OfferUnconfirmed();
    void Offer(const std::string& transactionId);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    StoreProduct ProductOf(const Transaction& transaction) const;
    void Save();
    void EndSession();

    std::filesystem::path folder;
    std::optional<ProductCatalog> catalog;
    std::function<int64_t()> clock;
    TransactionLedger ledger;
    StoreScript script;
    std::vector<ProductDefinition> definitions;
    std::vector<StoreProduct> products;
    IStoreListener* listener = nullptr;
    bool initialized = false;
    bool purchasing = false;
    engine::UiRoot* ui = nullptr;
    // The sheet of the purchase under way and the player's answer; they end with the session.
    std::unique_ptr<PaymentSheet> dialog;
    std::optional<StoreScript::Outcome> answer;
    engine::CancellationSource session;
};

}  // namespace bw::platform
