#include "ui/widgets/UiTradeButton.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"

namespace bw {

void UiTradeButton::Fields(engine::FieldVisitor& v) {
    v("action", action);
    v("money", money);
    v("label", label);
}

void UiTradeButton::Awake() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    if (!element) {
        engine::Log::Error("A trade button needs a UiElement on its object", Object().ScenePath());
        return;
    }
    button = &element->Node().AddComponent<TradeButton>(static_cast<TradeButton::TradeAction>(action),
                                                        money ? money->Clone() : nullptr);
    life = element->Node().Life();
}

void UiTradeButton::Inject(engine::Container& container) {
    TradeButton* trade = Get();
    if (!trade) return;
    // The label is another object: it has its node once the screen's objects exist, as they do now.
    if (engine::UiText* text = label.Get(); text && !trade->moneyLabel) {
        // A label with its own localized text ("Hire {0}") keeps it, the price as its argument; a bare one
        // shows the price alone.
        engine::UiNode& node = engine::UiElement::Of(text->Object())->Node();
        LocalizeText* localized = node.GetComponent<LocalizeText>();
        if (!localized) {
            localized = &node.AddComponent<LocalizeText>();
            localized->SetID(PriceKey);
        }
        trade->moneyLabel = localized;
    }
    trade->Inject(container);
}

}  // namespace bw
