#pragma once

#include <memory>

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiWidget.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

// A trade button as content names it: puts a TradeButton with the authored action and price on the
// object's UI node (over the node's button or the first one below it), its price shown in argument 0 of
// `moneyLabel`; the scope that injects the object gives it the trade controller.
class UiTradeButton final : public engine::UiWidget<TradeButton>, public engine::IInjectable {
public:
    TradeButton::TradeAction action = TradeButton::TradeAction::Pay;
    std::unique_ptr<IMoney> money;
    engine::Handle<UiLocalizeText> moneyLabel;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Apply(TradeButton& button) override;
};

}  // namespace bw
