/*
 * Reports a successful crystal purchase made with the upgrade screen's trade button to Firebase.
 * Start finds the screen on the same scene object and subscribes to its button; the callback then
 * filters each trade and builds the event. Inject has to run before a trade, as a missing
 * analytics controller silences the report.
 */
#include "ui/clinic/AnalyticalModuleUpgrade.h"

#include "core/trade/IMoney.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/modules/ModuleController.h"
#include "monetisation/analytics/Blank.h"
#include "monetisation/analytics/GameAnalyticsController.h"
#include "scene/ModuleView.h"
#include "sdk/JsonValue.h"
#include "ui/clinic/ModuleUpgradeModal.h"

namespace bw {

void AnalyticalModuleUpgrade::Fields(engine::FieldVisitor& v) {
    v("eventName", eventName);
}

void AnalyticalModuleUpgrade::Inject(engine::Container& container) {
    analytics = container.TryResolve<GameAnalyticsController>();
}

void AnalyticalModuleUpgrade::Start() {
    auto* screen = Object().GetComponent<ModuleUpgradeModal>();
    TradeButton* button = screen ? screen->SubmoduleUpgradeButton() : nullptr;
    if (!button) return;
    traded = button->OnTraded().Subscribe([this, screen](const IMoney* price, bool success) {
        // The cast singles out crystal prices; it also yields null for a null price, so
        // price->Amount() below has a real object.
        if (!success || IsBlank(eventName) || !analytics || !dynamic_cast<const MoneyHard*>(price)) return;
        // The part is read when the trade fires, not at Start; with none selected the event still
        // goes out, with an empty name.
        ModuleView* part = screen->SelectedSubmodule().Value();
        const ModuleController* module = part ? part->Module() : nullptr;
        analytics->LogEventFirebase(
            eventName, {{"Name", JsonValue(module ? module->Info().LocalizationNameId() : std::string())},
                        {"Crystals", JsonValue(price->Amount())}});
    });
}

void AnalyticalModuleUpgrade::OnDestroy() {
    traded.Reset();
}

}  // namespace bw
