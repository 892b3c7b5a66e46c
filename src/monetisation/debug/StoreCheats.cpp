#include "monetisation/debug/StoreCheats.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"

namespace bw {

StoreCheats::StoreCheats(engine::Container& container) : purchaser(container.Resolve<Purchaser>()) {}

void StoreCheats::Start() {
    auto* suite = KorvenitGameplayTestSuite::Instance();
    if (!suite) return;
    for (const auto& product : purchaser.Products()) {
        const std::string id = product->GooglePlayId;
        suite->AddButton(Tab, "Buy " + id, WhileAlive([this, id] { purchaser.Purchase(id); }));
    }
    suite->AddButton(Tab, "Log the purchases", WhileAlive([this] { LogOwned(); }));
}

void StoreCheats::LogOwned() {
    std::string line = "Store loaded: ";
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
