/*
 * Drives the multiplier screen and reports on it. The modal turns a successful trade into added
 * time and hides when the controller's state goes inactive. The analytics component on the same
 * object finds that modal, listens to the same trade button and sends the pop-up events. Both use
 * the IModal of their scope, one to close the screen and the other to learn that it is about to
 * hide.
 */
#include "ui/shop/IncomeMultiplierModal.h"

#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/economy/IncomeMultiplierController.h"
#include "ui/modals/IModal.h"
#include "ui/shop/PopUpOfferEvent.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void IncomeMultiplierModal::Fields(engine::FieldVisitor& v) {
    v("addTimeButton", addTimeButton);
}

void IncomeMultiplierModal::Inject(engine::Container& container) {
    modal = container.TryResolve<IModal>();
    incomeMultiplier = container.TryResolve<IncomeMultiplierController>();
}

void IncomeMultiplierModal::Start() {
    if (!incomeMultiplier) return;
    if (TradeButton* button = addTimeButton.Get() ? addTimeButton.Get()->Get() : nullptr) {
        traded = button->OnTraded().Subscribe([this](const IMoney*, bool success) {
            // A failed trade adds no time and leaves the screen open.
            if (success) incomeMultiplier->AddTime();
        });
    }
    isActive = incomeMultiplier->IsActive().OnChanged().Subscribe([this](const bool& active) {
        if (!active && modal) modal->Hide();
    });
}

void IncomeMultiplierModal::OnDestroy() {
    traded = {};
    isActive = {};
}

void IncomeMultiplierRewardAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    modal = container.TryResolve<IModal>();
}

void IncomeMultiplierRewardAnalytics::Start() {
    auto* screen = Object().GetComponent<IncomeMultiplierModal>();
    if (!screen) return;
    TradeButton* trade = screen->AddTimeButton() ? screen->AddTimeButton()->Get() : nullptr;
    engine::Button* button = trade ? trade->Button() : nullptr;
    if (button) {
        // Each tap sends its own event, while the flag only remembers that there was one: two taps
        // and a close send Shown, Accepted, Accepted, Closed.
        click = button->OnClick.Connect([this] {
            SendPopUpOffer(analytics, "Accepted", TypeName, OfferName);
            isAccept = true;
        });
    }
    if (modal) {
        // The lambda reads isAccept when the screen is about to hide, not now, and Life() ties the
        // listener to this component.
        modal->ListenWillHide(Listener<>(
            ListenerKey::Of<&IncomeMultiplierRewardAnalytics::Start>(this), Life(),
            [this] { SendPopUpOffer(analytics, isAccept ? "Closed" : "Declined", TypeName, OfferName); }));
    }
    SendPopUpOffer(analytics, "Shown", TypeName, OfferName);
}

void IncomeMultiplierRewardAnalytics::OnDestroy() {
    click = {};
}

}  // namespace bw
