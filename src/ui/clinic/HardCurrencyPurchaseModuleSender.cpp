/*
 * Listens to the finish button's trades and turns each successful one into an analytics event.
 * Start finds the screen and its button on the same object; without them nothing is subscribed,
 * and OnDestroy drops the subscription.
 */
#include "ui/clinic/HardCurrencyPurchaseModuleSender.h"

#include <string>

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "logic/modules/ModuleController.h"
#include "monetisation/analytics/GameAnalyticsController.h"
#include "scene/ModuleView.h"
#include "sdk/JsonValue.h"
#include "ui/clinic/ModuleConstructionModal.h"

namespace bw {

void HardCurrencyPurchaseModuleSender::Inject(engine::Container& container) {
    analytics = container.TryResolve<GameAnalyticsController>();
}

void HardCurrencyPurchaseModuleSender::Start() {
    auto* screen = Object().GetComponent<ModuleConstructionModal>();
    TradeButton* finish = screen ? screen->FinishButton() : nullptr;
    if (!finish) return;
    traded = finish->OnTraded().Subscribe([this, screen](const IMoney* price, bool success) {
        // The room is looked up at the time of the trade, not at Start, so the report follows what
        // the screen shows then.
        ModuleView* view = screen->RoomView();
        ModuleController* room = view ? view->Module() : nullptr;
        if (!success || !price || !room || !analytics) return;
        const int32_t index = room->Descriptor().Index();
        analytics->SetIndexModulePurchseForHardCurrency(index);
        // The index counts from zero and the reported number from one: index 0 gives suffix "_1".
        // Without an id the name is just that suffix.
        const std::string name =
            (view->Id() ? view->Id()->Name() : std::string()) + "_" + std::to_string(index + 1);
        analytics->LogEventFirebase(EventName,
                                    {{"Name", JsonValue(name)}, {"Crystals", JsonValue(price->Amount())}});
    });
}

void HardCurrencyPurchaseModuleSender::OnDestroy() {
    traded.Reset();
}

}  // namespace bw
