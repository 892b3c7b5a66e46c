#pragma once

#include "ui/shop/OfferScreen.h"

namespace bw {

class UiLocalizeText;

// The screen of an offer of a crystal pack: besides the common look, the crystals the pack gives.
class CrystalIAPOfferModal final : public OfferScreen {
public:
    engine::Handle<engine::UiElement> content;
    // Argument 0 is the crystals.
    engine::Handle<UiLocalizeText> crystalCount;

    void Fields(engine::FieldVisitor& v) override;
    void UpdateReward() override;
};

}  // namespace bw
