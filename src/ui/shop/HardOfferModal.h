#pragma once

#include "ui/shop/OfferScreen.h"

namespace bw {

class SkinChestInfo;
class SkinsController;
class TradeController;

// The screen of an offer of a skin chest: besides the common look, the remainder line. Nothing is charged
// unless the chest has a locked skin left to give; a bought chest unlocks one and hands over to the new
// skin's screen. A real-money price cannot be given back, so a purchase that found nothing to unlock after
// all is logged and the screen stays open.
class HardOfferModal final : public OfferScreen {
public:
    engine::Handle<UiLocalizeText> remainderText;
    engine::Handle<engine::UiText> remainderColorText;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void UpdateReward() override;
    void Hide(const IMoney* price, bool success) override;

protected:
    void Start() override;
    void ApplyLook(const OfferModalUIInfo& look) override;

private:
    SkinsController* skins = nullptr;
    TradeController* trade = nullptr;
    // The screen's first argument; configuration.
    const SkinChestInfo* chestData = nullptr;
};

}  // namespace bw
