#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/widgets/ButtonColor.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

class IMoney;
class TradeButton;

// Colours a trade button by its price's currency (hard, rewarded video, soft and every other) while it
// can be paid, and as not payable while it cannot, through the ButtonColor of its object. A set whose
// face or border is (nearly) transparent leaves the colours as they are.
class TradeButtonColor final : public engine::Component {
public:
    // Below this an alpha counts as zero.
    static constexpr float VisibleAlpha = 1.0f / 4096;

    ButtonColor::Colors soft;
    ButtonColor::Colors hard;
    ButtonColor::Colors ads;
    ButtonColor::Colors nonPayable;

    void SetPrice(const IMoney* price);
    void SetTradable(bool isTradable);
    // The set a price takes while tradable.
    const ButtonColor::Colors& ColorsFor(const IMoney* price) const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateColors(const IMoney* price, bool tradable);

    engine::Handle<ButtonColor> buttonColor;
    PartRef<TradeButton> tradeButton;
    engine::Subscription priceChanged;
    engine::Subscription tradableChanged;
};

}  // namespace bw
