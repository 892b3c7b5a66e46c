#include "ui/widgets/TradeButtonColor.h"

#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void TradeButtonColor::Fields(engine::FieldVisitor& v) {
    v("soft", soft);
    v("hard", hard);
    v("ads", ads);
    v("nonPayable", nonPayable);
}

void TradeButtonColor::Start() {
    buttonColor = Object().GetComponent<ButtonColor>();
    if (!buttonColor) {
        engine::Log::Error("TradeButtonColor needs a ButtonColor on its object", Object().Name());
        return;
    }
    tradeButton = WidgetPart<TradeButton>(*this, {});
    TradeButton* trade = tradeButton.Get();
    if (!trade) return;
    priceChanged = trade->MoneyChanged().Subscribe([this](const IMoney* price) { SetPrice(price); });
    tradableChanged = trade->OnTradableChanged().Subscribe([this](bool tradable) { SetTradable(tradable); });
    UpdateColors(trade->Money(), trade->IsTradable());
}

void TradeButtonColor::OnDestroy() {
    priceChanged.Reset();
    tradableChanged.Reset();
}

void TradeButtonColor::SetPrice(const IMoney* price) {
    const TradeButton* trade = tradeButton.Get();
    UpdateColors(price, trade && trade->IsTradable());
}

void TradeButtonColor::SetTradable(bool isTradable) {
    const TradeButton* trade = tradeButton.Get();
    UpdateColors(trade ? trade->Money() : nullptr, isTradable);
}

const ButtonColor::Colors& TradeButtonColor::ColorsFor(const IMoney* price) const {
    if (dynamic_cast<const MoneyHard*>(price)) return hard;
    if (dynamic_cast<const MoneyAds*>(price)) return ads;
    return soft;
}

void TradeButtonColor::UpdateColors(const IMoney* price, bool tradable) {
    ButtonColor* colors = buttonColor.Get();
    if (!colors) return;
    if (!tradable) {
        colors->SetInteractable(nonPayable);
        return;
    }
    const ButtonColor::Colors& set = ColorsFor(price);
    if (set.face.a > VisibleAlpha && set.border.a > VisibleAlpha) colors->SetInteractable(set);
}

}  // namespace bw
