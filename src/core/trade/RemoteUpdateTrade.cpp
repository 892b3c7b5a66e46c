/*
 * Swaps a trade button's price on the first enable: it asks the remote configuration for the
 * variant of the key and hands the button the money of the first entry with that variant.
 */
#include "core/trade/RemoteUpdateTrade.h"

#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/ui/UiNode.h"

namespace bw {

void RemoteUpdateTrade::Inject(engine::Container& container) {
    shopIapPriceInfo = &container.Resolve<IShopPriceVariants>();
}

void RemoteUpdateTrade::OnEnable() {
    if (!started) Start();
}

void RemoteUpdateTrade::Start() {
    started = true;
    trade = Node().GetComponent<TradeButton>();
    if (!trade || !shopIapPriceInfo) return;
    std::string variant;
    if (!shopIapPriceInfo->TryGetPriceVariant(key, variant)) return;
    for (const auto& entry : tradeVariants) {
        if (entry.Variant() != variant) continue;
        // Cloned because the button takes ownership; an entry without money clears the price.
        trade->SetMoney(entry.Money() ? entry.Money()->Clone() : nullptr);
        return;
    }
}

}  // namespace bw
