/*
 * Runs a local store whose ledger file records what was paid and what the listener has accepted.
 * Initialize starts a session, which loads the script and the ledger, reports the result to the
 * listener and offers it the transactions not yet complete. InitiatePurchase starts a purchase,
 * which is written to the ledger as paid or deferred before Offer shows it to the listener; the
 * answer Complete then closes a paid one. So a crash between payment and acceptance leads to a new
 * offer at the next start. Both flows run as coroutines under the session's token, and EndSession
 * stops them.
 */
#include "platform/store/SimulatedStore.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/text/Digest.h"

namespace bw::platform {
namespace {

constexpr const char* Context = "SimulatedStore";
constexpr int64_t SecondsPerDay = 86400;
// The purchase state of a transaction's data: 0 purchased, 4 the payment is still open.
constexpr int PurchasedState = 0;
constexpr int OpenState = 4;

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The receipt of a transaction in the form the analytics read: the purchase data and its signature as the
// text "Payload".
std::string ReceiptOf(const Transaction& transaction, int purchaseState) {
    // The data is turned into a text before it is placed in the payload, since the signature is
    // the hash of exactly that text; a reader has to parse the receipt, the payload and the data
    // in turn. The time goes from seconds to milliseconds, 1700000000 to 1700000000000.
    const std::string data = nlohmann::ordered_json{
        {"orderId", "BW." + transaction.id},
        {"productId", transaction.product},
        {"purchaseState", purchaseState},
        {"purchaseTime", transaction.purchaseTime * 1000},
        {"purchaseToken", engine::Sha256Hex(transaction.id)},
        {"acknowledged", false}}.dump();
    const std::string payload =
        nlohmann::ordered_json{{"json", data}, {"signature", engine::Sha256Hex(data)}}.dump();
    return nlohmann::ordered_json{
        {"Store", "GooglePlay"}, {"TransactionID", transaction.id}, {"Payload", payload}}
        .dump();
}

// The period of a subscription bought at `purchaseTime` that runs at `now`: a free trial first, when the
// catalogue gives one, then paid periods one after another.
SubscriptionPeriod PeriodAt(const CatalogProduct& product, int64_t purchaseTime, int64_t now) {
    const int64_t trialEnd = purchaseTime + product.freeTrialDays * SecondsPerDay;
    if (now < trialEnd) return {trialEnd, true};
    const int64_t period = product.periodDays * SecondsPerDay;
    // Counts the full periods already over. With a 3-day trial, 30-day periods and day 40, (40 -
    // 3) / 30 is 1, so the current period ends on day 3 + 2 * 30 = 63. At the exact end of a
    // period the next one has begun. The period must be at least one day.
    const int64_t passed = (now - trialEnd) / period;
    return {trialEnd + (passed + 1) * period, false};
}

// The script's crash at `step`: the process ends at once, as on a power loss.
void HaltIf(const StoreScript& script, const char* step) {
    if (script.haltAt != step) return;
    engine::Log::Warning(std::string("Halting the process at the step ") + step, Context);
    ::kill(::getpid(), SIGKILL);
}

// Calls the listener's code so that its std::exception is logged and ends there; otherwise it
// would leave the store's coroutine halfway, with the steps after the call undone.
template <class F>
void Guarded(const char* what, F call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(what) + " threw: " + error.what(), Context);
    }
}

}  // namespace

SimulatedStore::SimulatedStore(std::filesystem::path dataFolder, std::optional<ProductCatalog> catalog)
    : folder(std::move(dataFolder) / "store"),
      catalog(std::move(catalog)),
      clock(SystemSeconds),
      ledger(folder / TransactionLedger::FileName) {}

SimulatedStore::~SimulatedStore() {
    EndSession();
}

// The cancelled waits make running coroutines return before they touch the store again. A
// cancelled PurchaseAsync does not drop its dialog, so that is done here.
void SimulatedStore::EndSession() {
    session.Cancel();
    dialog.reset();
}

void SimulatedStore::Initialize(std::vector<ProductDefinition> declared, IStoreListener& owner) {
    EndSession();
    session = engine::CancellationSource();
    definitions = std::move(declared);
    listener = &owner;
    initialized = false;
    // A cancelled PurchaseAsync returns before it clears this flag, which would then refuse the
    // new session's purchases.
    purchasing = false;
    InitializeAsync(session.Token()).Forget();
}

void SimulatedStore::RemoveListener(const IStoreListener& owner) {
    // A listener that has already been replaced must not end its successor's session.
    if (listener != &owner) return;
    listener = nullptr;
    EndSession();
}

const StoreProduct* SimulatedStore::WithId(const std::string& id) const {
    for (const auto& product : products) {
        if (product.definitionId == id) return &product;
    }
    return nullptr;
}

// Reads the script and the transactions; the reason the store cannot start, when there is one. A file that
// cannot be used is left as it is, so no transaction is lost.
std::optional<std::string> SimulatedStore::Prepare() {
    if (!catalog) return "the product catalogue could not be read";
    try {
        script = StoreScript::Read(folder / StoreScript::FileName);
        ledger.Load();
    } catch (const std::exception& error) {
        // The ledger may have failed after the script was read; the defaults then replace that
        // script, and InitializeAsync uses their latency.
        script = StoreScript{};
        return error.what();
    }
    bool changed = false;
    for (const auto& pending : script.pending) {
        // The script's entries are seen again at each start; without this check a transaction
        // already accepted would be added and offered once more.
        if (ledger.Find(pending.transaction)) continue;
        ledger.All().push_back({pending.transaction, pending.product, Transaction::State::Paid, clock()});
        changed = true;
    }
    // A payment left open settles while the game is away.
    for (auto& transaction : ledger.All()) {
        if (transaction.state != Transaction::State::Deferred) continue;
        transaction.state = Transaction::State::Paid;
        changed = true;
    }
    if (changed) {
        try {
            ledger.Save();
        } catch (const std::exception& error) {
            return error.what();
        }
        if (!script.pending.empty()) HaltIf(script, "paid");
    }
    return std::nullopt;
}

engine::Task<> SimulatedStore::InitializeAsync(engine::CancellationToken token) {
    std::optional<std::string> problem = Prepare();
    if (problem) engine::Log::Error(*problem, Context);
    if (!co_await engine::Delay(script.latency, engine::TimeKind::Unscaled, token).NoThrow()) co_return;
    std::optional<InitializationFailureReason> failure;
    if (problem) failure = InitializationFailureReason::PurchasingUnavailable;
    if (!failure && script.initFailure) {
        failure = script.initFailure;
        problem = "the script fails the start";
    }
    if (failure) {
        // The listener is still set here: RemoveListener cancels the session, and a cancelled wait
        // has returned above.
        Guarded("OnInitializeFailed", [&] { listener->OnInitializeFailed(*failure, *problem); });
        co_return;
    }
    LoadProducts();
    // Set before the callback, so the listener can already buy from within OnInitialized.
    initialized = true;
    Guarded("OnInitialized", [&] { listener->OnInitialized(*this); });
    // The listener may have removed itself or started a new session in the callback; this run then
    // offers nothing.
    if (!token.IsCancellationRequested()) OfferUnconfirmed();
}

void SimulatedStore::LoadProducts() {
    products.clear();
    for (const auto& definition : definitions) {
        const CatalogProduct* entry = catalog->Find(definition.id);
        if (!entry) continue;
        // The script's currency comes first, then USD, then the first code in alphabetical order:
        // with prices in EUR and GBP and the currency JPY, EUR is charged.
        auto price = entry->prices.find(script.currency);
        if (price == entry->prices.end()) price = entry->prices.find("USD");
        if (price == entry->prices.end()) price = entry->prices.begin();
        StoreProduct product;
        product.definitionId = definition.id;
        product.storeSpecificId = definition.id;
        product.type = definition.type;
        product.metadata = {price->second.ToString() + " " + price->first, entry->title, entry->description,
                            price->first, price->second};
        product.availableToPurchase = true;
        // A consumable can be bought again, so no receipt is restored for it; for the other kinds
        // the receipt makes InitiatePurchase refuse a second purchase.
        if (product.type != ProductType::Consumable) {
            if (const Transaction* owned = ledger.LastComplete(product.definitionId)) {
                product.receipt = ReceiptOf(*owned, PurchasedState);
                product.transactionId = owned->id;
                if (product.type == ProductType::Subscription)
                    product.subscription = PeriodAt(*entry, owned->purchaseTime, clock());
            }
        }
        products.push_back(std::move(product));
    }
}

void SimulatedStore::OfferUnconfirmed() {
    // The ids are copied first because the listener's code runs inside Offer and may change the
    // ledger's list during the loop.
    std::vector<std::string> unconfirmed;
    for (const auto& transaction : ledger.All()) {
        if (transaction.state != Transaction::State::Complete) unconfirmed.push_back(transaction.id);
    }
    for (const auto& id : unconfirmed) {
        if (!listener) return;
        Offer(id);
    }
}

StoreProduct SimulatedStore::ProductOf(const Transaction& transaction) const {
    StoreProduct product;
    if (const StoreProduct* loaded = WithId(transaction.product)) {
        product = *loaded;
    } else {
        product.definitionId = product.storeSpecificId = transaction.product;
    }
    product.receipt = ReceiptOf(
        transaction, transaction.state == Transaction::State::Deferred ? OpenState : PurchasedState);
    product.transactionId = transaction.id;
    if (product.type == ProductType::Subscription && catalog) {
        if (const CatalogProduct* entry = catalog->Find(product.definitionId))
            product.subscription = PeriodAt(*entry, transaction.purchaseTime, clock());
    }
    return product;
}

void SimulatedStore::Offer(const std::string& transactionId) {
    const Transaction* transaction = ledger.Find(transactionId);
    if (!transaction || !listener) return;
    const StoreProduct offered = ProductOf(*transaction);
    // Stays Pending when the listener throws, so a paid transaction remains paid and is offered
    // again at the next start.
    ProcessingResult result = ProcessingResult::Pending;
    Guarded("ProcessPurchase", [&] { result = listener->ProcessPurchase(offered); });
    // Looked up again, since the callback may have reloaded or extended the list and left the
    // first pointer dangling.
    Transaction* answered = ledger.Find(transactionId);
    // Complete counts only for a paid transaction; a deferred one stays open until Prepare turns
    // it into paid.
    if (result != ProcessingResult::Complete || !answered || answered->state != Transaction::State::Paid)
        return;
    // A stop here leaves the transaction paid in the file although the listener has handled it, so
    // it is offered a second time; a stop at "completed" comes after the save.
    HaltIf(script, "processed");
    answered->state = Transaction::State::Complete;
    Save();
    HaltIf(script, "completed");
    for (auto& product : products) {
        if (product.definitionId != offered.definitionId || product.type == ProductType::Consumable) continue;
        product.receipt = offered.receipt;
        product.transactionId = offered.transactionId;
        product.subscription = offered.subscription;
    }
}

void SimulatedStore::InitiatePurchase(const std::string& productId) {
    if (!initialized) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    const StoreProduct* product = WithId(productId);
    if (!product || !product->availableToPurchase)
        return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    if (purchasing) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    if (product->type != ProductType::Consumable && product->HasReceipt())
        return Fail(productId, PurchaseFailureReason::DuplicateTransaction);
    purchasing = true;
    PurchaseAsync(productId, session.Token()).Forget();
}

engine::Task<> SimulatedStore::PurchaseAsync(std::string productId, engine::CancellationToken token) {
    if (!co_await engine::Delay(script.latency, engine::TimeKind::Unscaled, token).NoThrow()) co_return;
    StoreScript::Outcome outcome;
    if (!script.outcomes.empty()) {
        outcome = script.outcomes.front();
        script.outcomes.pop_front();
    } else if (ui) {
        const StoreProduct* product = WithId(productId);
        answer.reset();
        dialog = ShowStoreDialog(*ui, product ? product->metadata.localizedTitle : productId,
                                 product ? product->metadata.localizedPriceString : "",
                                 [this](StoreScript::Outcome chosen) {
                                     if (!answer) answer = chosen;
                                 });
        // A cancelled wait means the store or its session ended: nothing of it may be touched then.
        if (!co_await engine::WaitUntil([this] { return answer.has_value(); }, token).NoThrow()) co_return;
        dialog.reset();
        outcome = *answer;
    }
    // Cleared before the listener hears the result, so it can start the next purchase from its
    // callback.
    purchasing = false;
    if (outcome.kind == StoreScript::Outcome::Kind::Failed) {
        Fail(productId, outcome.failure);
        co_return;
    }
    const auto state = outcome.kind == StoreScript::Outcome::Kind::Deferred ? Transaction::State::Deferred
                                                                            : Transaction::State::Paid;
    const int64_t now = clock();
    // The count keeps ids of the same second apart: the third transaction, made at 1700000000, is
    // "1700000000-3".
    const std::string id = std::to_string(now) + "-" + std::to_string(ledger.All().size() + 1);
    ledger.All().push_back({id, productId, state, now});
    try {
        // Saved before the offer, so a paid transaction survives a crash while the listener
        // handles it.
        ledger.Save();
    } catch (const std::exception& error) {
        // Nothing is charged that the store could not keep.
        ledger.All().pop_back();
        engine::Log::Error(error.what(), Context);
        Fail(productId, PurchaseFailureReason::Unknown);
        co_return;
    }
    if (state == Transaction::State::Paid) HaltIf(script, "paid");
    engine::Log::Info("Transaction " + id + " of " + productId +
                          (state == Transaction::State::Paid ? " paid" : " deferred"),
                      Context);
    // Deferred transactions are offered as well, with the open state 4 in their receipt.
    Offer(id);
}

void SimulatedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    if (!listener) return;
    StoreProduct product;
    if (const StoreProduct* loaded = WithId(productId)) {
        product = *loaded;
    } else {
        product.definitionId = product.storeSpecificId = productId;
    }
    Guarded("OnPurchaseFailed", [&] { listener->OnPurchaseFailed(product, reason); });
}

// A failed save is only logged: the transaction stays complete in memory for this session.
void SimulatedStore::Save() {
    try {
        ledger.Save();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what(), Context);
    }
}

}  // namespace bw::platform
