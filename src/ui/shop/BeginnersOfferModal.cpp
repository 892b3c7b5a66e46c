/*
 * Fills the beginners' lot screen from the product its trade button sells. UpdateUI goes from the
 * button's real-money price to the product id, from the id to the lot, and from the lot to its
 * rewards. Each link that is missing ends the update there, leaving later labels untouched.
 */
#include "ui/shop/BeginnersOfferModal.h"

#include "core/rewards/RewardInfoExtensions.h"
#include "core/trade/TradeButton.h"
#include "data/economy/ShopInfo.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {
namespace {

// An unset handle or a label without its text object is skipped.
void Write(const engine::Handle<engine::UiText>& handle, const std::string& text) {
    if (engine::UiText* label = handle.Get(); label && label->Get()) label->Get()->SetText(text);
}

// Hides the labels from `from` to the end.
void HideFrom(const std::vector<engine::Handle<engine::UiText>>& labels, size_t from) {
    for (size_t i = from; i < labels.size(); ++i) {
        if (engine::UiText* label = labels[i].Get()) label->Object().SetActive(false);
    }
}

}  // namespace

void BeginnersOfferModal::Fields(engine::FieldVisitor& v) {
    LotOfferModal::Fields(v);
    v("titlePopup", titlePopup);
    v("titleLabels", titleLabels);
    v("rewardLabels", rewardLabels);
    v("titleValueColor", titleValueColor);
    v("colorBonusIcon", colorBonusIcon);
    v("descriptionLabel", descriptionLabel);
}

void BeginnersOfferModal::UpdateUI() {
    TradeButton* button = Button();
    // Only a real-money price carries the product id that both the title and the lot lookup use.
    const auto* real = button ? dynamic_cast<const MoneyReal*>(button->Money()) : nullptr;
    if (!real) return;
    if (UiLocalizeText* title = titlePopup.Get()) {
        // The id is stored on the widget as well as passed to its text, so it is kept even when
        // the text does not exist yet.
        title->id = real->Id();
        if (title->Get()) title->Get()->SetID(real->Id());
    }
    const LotInfo* lot = shopInfo ? shopInfo->TryGet(real->Id()) : nullptr;
    if (!lot || !lot->RewardInfo()) return;
    if (!titleLabels.empty()) {
        // All four channels must be zero: opaque black (0, 0, 0, 1) still counts as a colour.
        const bool plain =
            colorBonusIcon.r == 0 && colorBonusIcon.g == 0 && colorBonusIcon.b == 0 && colorBonusIcon.a == 0;
        // Counts non-null rewards, so a null one leaves no gap in the labels. Two rewards and
        // three title labels fill labels 0 and 1, and label 2 is hidden.
        size_t count = 0;
        for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(*lot->RewardInfo())) {
            if (!reward) continue;
            if (count < titleLabels.size()) Write(titleLabels[count], reward->GetTitle(titleValueColor));
            if (count < rewardLabels.size())
                Write(rewardLabels[count], plain ? reward->GetBonus() : reward->GetBonus(colorBonusIcon));
            ++count;
        }
        HideFrom(titleLabels, count);
        // Past the title labels, not past the rewards: with lists of one length the reward labels beyond
        // the last reward stay as authored.
        HideFrom(rewardLabels, titleLabels.size());
    }
    Write(descriptionLabel, lot->RewardInfo()->GetDescription());
}

}  // namespace bw
