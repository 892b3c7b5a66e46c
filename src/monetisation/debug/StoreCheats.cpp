/*
 * Adds a button per store product that pays its price, and one that logs what the store and the
 * purchaser know of purchases. The purchaser is required, while a missing trade controller only
 * makes the buy buttons log an error.
 */
#include "monetisation/debug/StoreCheats.h"

#include <string>

#include "core/trade/TradeController.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "monetisation/purchases/Purchaser.h"
#include "monetisation/real_money/MoneyReal.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"

namespace bw {

StoreCheats::StoreCheats(engine::Container& container)
    : container(container),
      purchaser(container.Resolve<Purchaser>()),
      trade(container.TryResolve<TradeController>()) {}

void StoreCheats::Start() {
    auto* suite = KorvenitGameplayTestSuite::Instance();
    if (!suite) return;
    // The products are listed once, at the start: one that the purchaser gains later gets no
    // button.
    for (const auto& product : purchaser.Products()) {
        // Copied, because the button's action keeps the id and runs after this loop has ended.
        const std::string id = product->GooglePlayId;
        suite->AddButton(Tab, "Buy " + id, WhileAlive([this, id] { Buy(id); }));
    }
    suite->AddButton(Tab, "Log the purchases", WhileAlive([this] { LogOwned(); }));
}

// The way a shop lot pays: its real-money price through the trade controller.
void StoreCheats::Buy(const std::string& id) {
    if (!trade) {
        engine::Log::Error("No trade controller: " + id + " cannot be paid", "StoreCheats");
        return;
    }
    MoneyReal price(id);
    price.Inject(container);
    // The result may come after this object has gone, and is then not logged.
    trade->Pay(&price)->OnResult(WhileAlive([id](bool paid) {
        engine::Log::Info(paid ? "Paid " + id : "The payment of " + id + " failed", "StoreCheats");
    }));
}

void StoreCheats::LogOwned() {
    std::string line = "Store loaded: ";
    // IsInstanced is asked first, and a store without an instance is logged as not loaded.
    const auto* store = Purchaser2::IsInstanced() ? Purchaser2::Instance() : nullptr;
    line += store && store->IsShopLoaded() ? "yes" : "no";
    line += ", bought anything: ";
    line += purchaser.IsOwnedAnyIAP() ? "yes" : "no";
    for (const auto& product : purchaser.Products()) {
        line += "\n" + product->GooglePlayId + ": " + product->PriceString() +
                (product->HasReceipt() ? ", owned" : "");
    }
    engine::Log::Info(line, "StoreCheats");
}

}  // namespace bw
