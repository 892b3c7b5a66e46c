#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class Bonus;
class BonusesController;
class IMoney;
class TradeButton;

// Beside a staff card: while one of `applyBonuses` (staff-price bonuses) is active, the hire costs the
// card's price changed by the sum of their fractions ("-0.5" halves it). A new price the card sets becomes
// the base; a free hire stays free.
class StaffPriceBonusUI final : public engine::Component, public engine::IInjectable {
public:
    std::vector<const Bonus*> applyBonuses;

    double BasePrice() const { return price; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ListenPrice();
    void PriceChanged(const IMoney* money);
    void UpdateRate();

    BonusesController* bonuses = nullptr;
    TradeButton* hire = nullptr;
    double price = 0;
    bool priced = false;
    bool applying = false;
    engine::Subscription priceChanged;
    engine::Subscription activated;
};

}  // namespace bw
