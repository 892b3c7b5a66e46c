#include "core/trade/MoneyIndicatorElement.h"

#include "core/trade/MoneyIndicator.h"
#include "core/trade/TradeController.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"

namespace bw {

void MoneyIndicatorElement::Fields(engine::FieldVisitor& v) {
    v("money", money);
}

void MoneyIndicatorElement::Start() {
    // A scene shown without the game's trade (a preview of its modules) has no balance to show.
    if (scope && !scope->TryResolve<TradeController>()) return;
    engine::UiElement* element = engine::UiElement::Of(Object());
    if (!element || !money || !scope) {
        engine::Log::Error("A money indicator needs a UI element, a money and a scope", Object().ScenePath());
        return;
    }
    indicator = &element->Node().AddComponent<MoneyIndicator>(money->Clone());
    indicator->Inject(*scope);
}

}  // namespace bw
