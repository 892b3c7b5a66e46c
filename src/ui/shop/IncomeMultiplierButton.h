#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IModalsController;
class IncomeMultiplierController;

// The HUD's multiplier button: while the multiplier is on it opens the multiplier screen; once it is off
// for good it opens the shop's financial section instead.
class IncomeMultiplierButton final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Tap();

    IModalsController* modals = nullptr;
    IncomeMultiplierController* incomeMultiplier = nullptr;
    engine::Subscription click;
};

}  // namespace bw
