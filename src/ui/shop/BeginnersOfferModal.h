#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "ui/shop/LotOfferModal.h"

namespace bw {

namespace engine {
class UiText;
}

class UiLocalizeText;

// The beginners' lot screen: its title by the product id, and per simple reward of the lot a title (with
// its value in `titleValueColor`) and a bonus text (in `colorBonusIcon` unless that is clear black);
// title labels past the rewards, and reward labels past the title labels, are hidden.
class BeginnersOfferModal final : public LotOfferModal {
public:
    engine::Handle<UiLocalizeText> titlePopup;
    std::vector<engine::Handle<engine::UiText>> titleLabels;
    std::vector<engine::Handle<engine::UiText>> rewardLabels;
    engine::Color titleValueColor = engine::Color::White();
    engine::Color colorBonusIcon{0, 0, 0, 0};
    engine::Handle<engine::UiText> descriptionLabel;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void UpdateUI() override;
};

}  // namespace bw
