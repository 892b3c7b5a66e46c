#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class Bonus;
class BonusesController;
class ModuleConstructionModal;

// Beside the construction screen: while construction-price bonuses are active the build costs less, the
// sum of their effects taken off the price the screen first asked (-0.2 on 1000: 800).
class ConstructionPriceBonusUI final : public engine::Component, public engine::IInjectable {
public:
    // Construction-price bonuses; other kinds are ignored.
    std::vector<const Bonus*> priceBonuses;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    double BasePrice() const { return price; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool ExtraCheck() const;
    void RateUpdate();
    void PriceUpdate();

    BonusesController* bonuses = nullptr;
    ModuleConstructionModal* screen = nullptr;
    double price = 0;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
