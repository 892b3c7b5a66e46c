#pragma once

#include <memory>
#include <string>

#include "core/trade/IMoney.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

class Purchaser;

// The price of one in-app product, named by its id: paid by buying the product (TraderReal), shown as the
// store's localised price. A trade button injects its price, which is how the price learns of the
// purchase layer; without it (or once the scope that gave it has ended) the price reads the dollar price
// of the product's Apple tier in the store's catalogue.
class MoneyReal final : public IMoney, public engine::IInjectable {
public:
    static const std::string CurrencyName;  // "Real"

    MoneyReal() = default;
    explicit MoneyReal(std::string inAppPurchaseId) : id(std::move(inAppPurchaseId)) {}

    const std::string& Id() const { return id; }

    const std::string& Currency() const override { return CurrencyName; }
    // One product.
    double Amount() const override { return 1; }
    // A product cannot be counted out: only warns.
    void SetAmount(double value) override;
    // The store's price ("Unavailable" until the store has loaded the product, "$" for an id the purchase
    // layer does not know); without the purchase layer, the catalogue's tier price or "Not exist".
    std::string Formatted() const override;
    std::unique_ptr<IMoney> Clone() const override { return std::make_unique<MoneyReal>(*this); }

    void Inject(engine::Container& container) override;
    // The purchase layer while the scope that gave it lives; none otherwise.
    Purchaser* GetPurchaser() const { return purchaserLife.IsAlive() ? purchaser : nullptr; }

    void Fields(engine::FieldVisitor& v) override { v("id", id); }

private:
    std::string id;
    Purchaser* purchaser = nullptr;
    engine::LifetimeRef purchaserLife;
};

}  // namespace bw
