#pragma once

#include <string>
#include <vector>

#include "core/trade/IShopPriceVariants.h"
#include "core/trade/TradeVariants.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/UiComponent.h"

namespace bw {

class TradeButton;

// Replaces the price of the trade button of its node by the variant that remote configuration chooses for
// its key, once, when it is first enabled. A variant that matches no entry leaves the price as it was.
class RemoteUpdateTrade final : public engine::UiComponent, public engine::IInjectable {
public:
    std::string key;
    std::vector<TradeVariants> tradeVariants;

    void Inject(engine::Container& container) override;
    void OnEnable() override;

private:
    void Start();

    const IShopPriceVariants* shopIapPriceInfo = nullptr;
    TradeButton* trade = nullptr;
    bool started = false;
};

}  // namespace bw
