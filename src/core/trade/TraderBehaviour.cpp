#include "core/trade/TraderBehaviour.h"

#include "engine/di/Container.h"

namespace bw {

void TraderBehaviour::Inject(engine::Container& container) {
    trade = &container.Resolve<TradeController>();
    // The trader leaves the controller when this component goes, which may be after the scope that
    // injected it has ended: what counts is the life of the scope that holds the controller.
    engine::Container* owner = &container;
    while (owner->Parent() && owner->Parent()->IsRegistered<TradeController>()) owner = owner->Parent();
    tradeLife = owner->Life();
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(trader.get())) container.Inject(*injectable);
    if (waitingForInit) Apply(IsActiveAndEnabled());
    waitingForInit = false;
}

void TraderBehaviour::OnEnable() {
    Apply(true);
}

void TraderBehaviour::OnDisable() {
    Apply(false);
}

void TraderBehaviour::Apply(bool enabled) {
    if (!trade) {
        waitingForInit = true;
        return;
    }
    if (!trader || !tradeLife.IsAlive()) return;
    if (enabled) {
        trade->RegisterTrader(*trader);
    } else {
        trade->UnregisterTrader(*trader);
    }
}

}  // namespace bw
