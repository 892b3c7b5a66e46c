/*
 * Sends a tap on the multiplier button to one of two screens. Start connects the click to Tap,
 * which reads the controller's current state to choose between the multiplier screen and the shop.
 * Tap does nothing unless Inject has found both controllers.
 */
#include "ui/shop/IncomeMultiplierButton.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "logic/economy/IncomeMultiplierController.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/IncomeMultiplierModal.h"
#include "ui/shop/ShopModal.h"
#include "ui/shop/ShopModalOpener.h"

namespace bw {

void IncomeMultiplierButton::Inject(engine::Container& container) {
    modals = container.TryResolve<IModalsController>();
    incomeMultiplier = container.TryResolve<IncomeMultiplierController>();
}

void IncomeMultiplierButton::Start() {
    // The Button sits on the UI element's node, not on the scene object, hence the two-step
    // lookup.
    engine::UiElement* element = engine::UiElement::Of(Object());
    if (auto* button = element ? element->Node().GetComponent<engine::Button>() : nullptr)
        click = button->OnClick.Connect([this] { Tap(); });
}

void IncomeMultiplierButton::OnDestroy() {
    click = {};
}

// The tap asks the state now, so one tap opens one screen whatever the state went through before.
void IncomeMultiplierButton::Tap() {
    if (!modals || !incomeMultiplier) return;
    if (incomeMultiplier->IsActive().Value())
        modals->Show<IncomeMultiplierModal>();
    else
        modals->Show<ShopModal>(ShopArguments(StoreCategory::Financial, ""));
}

}  // namespace bw
