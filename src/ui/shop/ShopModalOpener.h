#pragma once

#include <string>

#include "data/economy/StoreCategory.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "ui/modals/IModalsController.h"

namespace bw {

class IMoney;
class ShopModal;
class TradeController;

// The arguments of an opening of the shop: the category, then the purchases' source when one is named.
IModalsController::Arguments ShopArguments(StoreCategory category, const std::string& sourceName);

// Opens the shop at one category when the button of its object is tapped.
class ShopModalOpener final : public engine::Component, public engine::IInjectable {
public:
    std::string sourceName;
    StoreCategory category = StoreCategory::None;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    ShopModal* Show();
    void SetCategory(StoreCategory value) { category = value; }

protected:
    void Start() override;

private:
    IModalsController* modals = nullptr;
    engine::Subscription click;
};

// Beside a trade button: a crystal payment that fails because the crystals do not suffice opens the shop at
// its crystals, scrolled there at once (and again once the shop's own scroll starts). Another currency, a
// success or a trade its guard refused opens nothing.
class ShopModalOpenerOnTradeFail final : public engine::Component, public engine::IInjectable {
public:
    std::string sourceName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void ShowShop(const IMoney* price, bool success);
    ShopModal* Show(StoreCategory category);

protected:
    void Start() override;

private:
    IModalsController* modals = nullptr;
    TradeController* trade = nullptr;
    engine::LifetimeRef tradeLife;
    engine::Subscription traded;
};

}  // namespace bw
