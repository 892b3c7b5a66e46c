/*
 * Fills the crystal-pack offer screen by applying the price, then finding the money reward in the
 * offer's lot and writing its amount into the count text.
 */
#include "ui/shop/CrystalIAPOfferModal.h"

#include "core/rewards/MoneyRewardInfo.h"
#include "core/rewards/RewardInfoExtensions.h"
#include "core/trade/IMoney.h"
#include "data/economy/ShopInfo.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "ui/shop/OfferModalInfo.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void CrystalIAPOfferModal::Fields(engine::FieldVisitor& v) {
    OfferScreen::Fields(v);
    v("content", content);
    v("crystalCount", crystalCount);
}

void CrystalIAPOfferModal::UpdateReward() {
    if (!info || !info->Money()) return;
    // Precedes the lot checks, so the price is applied even when the lot has no reward to show.
    ApplyPrice();
    const LotInfo* lot = OfferLot();
    if (!lot || !lot->RewardInfo()) return;
    LocalizeText* count = crystalCount.Get() ? crystalCount.Get()->Get() : nullptr;
    for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(*lot->RewardInfo())) {
        // Rewards of other kinds fail the cast and are passed over.
        const auto* money = dynamic_cast<const MoneyRewardInfo*>(reward);
        if (money && money->Money() && count)
            count->SetArgument(0, engine::FormatArg(money->Money()->Amount()));
    }
    // Laid out last, so that the content is arranged around the new count.
    LayOutNow(content);
}

}  // namespace bw
