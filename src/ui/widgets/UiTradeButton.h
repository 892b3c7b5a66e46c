#pragma once

#include <memory>

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"

namespace bw {

namespace engine {
class UiText;
}

// The trade button as content names it: a TradeButton with its action and price on the object's UI node
// (whose button it takes), the price shown in `label` (through the label's own localized text, if it has
// one). The screen's scope injects it before its first frame.
class UiTradeButton final : public engine::Component, public engine::IInjectable {
public:
    // The localized text the price label shows, the price as its argument.
    static constexpr const char* PriceKey = "shop_price";

    int action = static_cast<int>(TradeButton::TradeAction::Pay);
    std::unique_ptr<IMoney> money;
    engine::Handle<engine::UiText> label;

    // The trade button, once this component awoke; nullptr before, or without an element on the object.
    TradeButton* Get() const { return button && life.IsAlive() ? button : nullptr; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Awake() override;

private:
    TradeButton* button = nullptr;
    engine::LifetimeRef life;
};

}  // namespace bw
