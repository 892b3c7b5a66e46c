#pragma once

#include <memory>

#include "core/trade/ITrader.h"
#include "core/trade/TradeController.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw::engine {
class Container;
}

namespace bw {

// Keeps the trader held by its scene object registered with the trade controller while the component is
// enabled. Enabling and disabling before the scope injects the component are caught up with then.
class TraderBehaviour final : public engine::Component, public engine::IInjectable {
public:
    TraderBehaviour() = default;
    explicit TraderBehaviour(std::unique_ptr<ITrader> trader) : trader(std::move(trader)) {}

    void Inject(engine::Container& container) override;
    ITrader* Trader() const { return trader.get(); }

    void Fields(engine::FieldVisitor& v) override { v("trader", trader); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool enabled);

    std::unique_ptr<ITrader> trader;
    TradeController* trade = nullptr;
    engine::LifetimeRef tradeLife;
    bool waitingForInit = false;
};

}  // namespace bw
