/*
 * Opens the shop from a tap or from a crystal trade the player cannot afford. Both components take
 * their controllers in Inject, subscribe in Start and keep the subscription in a field. Both build
 * the modal's arguments through ShopArguments, so the category and the purchase source travel in
 * one fixed order. Without a modals controller they open nothing and return null.
 */
#include "ui/shop/ShopModalOpener.h"

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "monetisation/analytics/PurchaseSource.h"
#include "ui/shop/ShopModal.h"

namespace bw {

IModalsController::Arguments ShopArguments(StoreCategory category, const std::string& sourceName) {
    IModalsController::Arguments arguments{ModalArgument::Hold(category)};
    // An empty name adds nothing, so the list holds one entry; with a name it holds two, the
    // category still first.
    if (!sourceName.empty()) arguments.push_back(ModalArgument::Hold(PurchaseSource::Override(sourceName)));
    return arguments;
}

void ShopModalOpener::Fields(engine::FieldVisitor& v) {
    v("sourceName", sourceName);
    v("category", category);
}

void ShopModalOpener::Inject(engine::Container& container) {
    modals = container.TryResolve<IModalsController>();
}

void ShopModalOpener::Start() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    if (auto* button = element ? element->Node().GetComponent<engine::Button>() : nullptr) {
        click = button->OnClick.Connect([this] { Show(); });
    }
}

ShopModal* ShopModalOpener::Show() {
    return modals ? modals->Show<ShopModal>(ShopArguments(category, sourceName)) : nullptr;
}

void ShopModalOpenerOnTradeFail::Fields(engine::FieldVisitor& v) {
    v("sourceName", sourceName);
}

void ShopModalOpenerOnTradeFail::Inject(engine::Container& container) {
    modals = container.TryResolve<IModalsController>();
    trade = container.TryResolve<TradeController>();
    tradeLife = container.Life();
}

void ShopModalOpenerOnTradeFail::Start() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    // Inside this block `trade` is the button and hides the controller field of the same name.
    if (auto* trade = element ? element->Node().GetComponent<TradeButton>() : nullptr) {
        traded = trade->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { ShowShop(price, success); });
    }
}

void ShopModalOpenerOnTradeFail::ShowShop(const IMoney* price, bool success) {
    // Only a price that cannot be paid: a trade refused by its guard has nothing to do with the crystals.
    if (success || !price || price->Currency() != "Hard") return;
    // The lifetime is checked before the controller is used. With no live controller to ask, the
    // failed payment alone is enough to open the shop.
    if (trade && tradeLife.IsAlive() && trade->CanPay(price)) return;
    Show(StoreCategory::Crystals);
}

ShopModal* ShopModalOpenerOnTradeFail::Show(StoreCategory category) {
    ShopModal* shop = modals ? modals->Show<ShopModal>(ShopArguments(category, sourceName)) : nullptr;
    // A category without a section gives null here, which ScrollTo ignores.
    if (shop) shop->ScrollTo(shop->GetRectForCategory(category));
    return shop;
}

}  // namespace bw
