/*
 * Fills shop tiles with the texts of the lot they sell. The base class finds the lot through the
 * trade button's price and calls the virtual UpdateUI at the start, after trades and after bonus
 * activations. Each override calls the base version first, because that is what sets `lotInfo`,
 * and then walks the lot's simple rewards, writing them into its labels in order. The label index
 * moves on only when a reward is written, so skipped rewards leave no gaps.
 */
#include "ui/shop/LotUI.h"

#include "core/rewards/RewardInfoExtensions.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "logic/economy/BonusesController.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

// Equal to (0, 0, 0, 0) as the engine compares colours: a squared distance below 1e-10.
bool IsClear(const engine::Color& color) {
    // Alpha counts too: black with an alpha of 1/255 gives about 0.000015, far above the limit,
    // and so is a real colour.
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
}

}  // namespace

// Only ever switches the parent on. A slot that receives no text keeps the state it was authored
// with, and a missing parent or label is passed over.
void SingleRewardLabel::SetText(const std::string& text) const {
    if (engine::SceneObject* object = parent.Get(); object && !object->ActiveSelf()) object->SetActive(true);
    if (engine::UiText* label = description.Get(); label && label->Get()) label->Get()->SetText(text);
}

void SingleRewardLabel::Fields(engine::FieldVisitor& v) {
    v("parent", parent);
    v("description", description);
}

void DoubleRewardLabel::SetText(const std::string& titleText, const std::string& descriptionText) const {
    if (engine::SceneObject* object = parent.Get(); object && !object->ActiveSelf()) object->SetActive(true);
    if (engine::UiText* label = title.Get(); label && label->Get()) label->Get()->SetText(titleText);
    if (engine::UiText* label = description.Get(); label && label->Get())
        label->Get()->SetText(descriptionText);
}

void DoubleRewardLabel::Fields(engine::FieldVisitor& v) {
    v("parent", parent);
    v("title", title);
    v("description", description);
}

void LotUI::Fields(engine::FieldVisitor& v) {
    v("tradeButton", tradeButton);
}

void LotUI::Inject(engine::Container& container) {
    bonuses = container.TryResolve<BonusesController>();
    shopInfo = container.TryResolve<ShopInfo>();
}

TradeButton* LotUI::Button() const {
    return tradeButton.Get() ? tradeButton.Get()->Get() : nullptr;
}

// Reads the price anew at each call, so the answer follows the button's current price.
std::string LotUI::ProductId() const {
    TradeButton* button = Button();
    const auto* real = button ? dynamic_cast<const MoneyReal*>(button->Money()) : nullptr;
    return real ? real->Id() : std::string();
}

void LotUI::Start() {
    // A button set in the fields wins; the search among the children is a fallback. It has to come
    // before Button() is first used below, or the trade subscription would be missed.
    if (!tradeButton) tradeButton = Object().GetComponentInChildren<UiTradeButton>();
    if (TradeButton* button = Button()) {
        // Redraws after any reported trade, whatever the flag says.
        traded = button->OnTraded().Subscribe([this](const IMoney*, bool) { UpdateUI(); });
    }
    if (bonuses) activated = bonuses->OnActivated().Subscribe([this](IBonusController*) { UpdateUI(); });
    UpdateUI();
}

void LotUI::OnDestroy() {
    traded = {};
    activated = {};
}

void LotUI::UpdateUI() {
    // A lot once found is kept for the life of the tile. Until then every redraw tries again, so a
    // price that becomes available later can still bring the lot in.
    if (lotInfo || !shopInfo) return;
    const std::string product = ProductId();
    if (!product.empty()) lotInfo = shopInfo->TryGet(product);
}

void CrystalLotUI::Fields(engine::FieldVisitor& v) {
    LotUI::Fields(v);
    v("rewardLabels", rewardLabels);
}

void CrystalLotUI::UpdateUI() {
    LotUI::UpdateUI();
    // The check for empty labels also protects the indexing below, which writes to a label before
    // it compares the index with the size.
    if (!lotInfo || !lotInfo->RewardInfo() || rewardLabels.empty()) return;
    size_t label = 0;
    for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(*lotInfo->RewardInfo())) {
        if (!reward) continue;
        rewardLabels[label].SetText(reward->GetTitle());
        // Rewards beyond the last label are dropped: with three rewards and two labels the third
        // is not shown. With fewer rewards than labels, the remaining labels are left untouched.
        if (++label == rewardLabels.size()) return;
    }
}

void ManagerLotUI::Fields(engine::FieldVisitor& v) {
    LotUI::Fields(v);
    v("descriptionLabel", descriptionLabel);
    v("rewardLabels", rewardLabels);
    v("bonusSpriteColor", bonusSpriteColor);
}

void ManagerLotUI::UpdateUI() {
    LotUI::UpdateUI();
    if (!lotInfo || !lotInfo->RewardInfo()) return;
    const IRewardInfo& whole = *lotInfo->RewardInfo();
    // Written before the check for empty labels, so a tile without reward labels still gets its
    // description.
    if (engine::UiText* label = descriptionLabel.Get(); label && label->Get())
        label->Get()->SetText(whole.GetDescription());
    if (rewardLabels.empty()) return;
    size_t label = 0;
    for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(whole)) {
        if (!reward) continue;
        // Colours are matched to labels by index, and the list may be shorter than the labels.
        // With three labels and one colour, the second and third use the bonus text without a
        // colour.
        const bool coloured = label < bonusSpriteColor.size() && !IsClear(bonusSpriteColor[label]);
        rewardLabels[label].SetText(coloured ? reward->GetBonus(bonusSpriteColor[label])
                                             : reward->GetBonus());
        if (++label == rewardLabels.size()) return;
    }
}

void OfferLotUI::Fields(engine::FieldVisitor& v) {
    LotUI::Fields(v);
    v("titleColor", titleColor);
    v("iconColor", iconColor);
    v("rewardLabels", rewardLabels);
}

void OfferLotUI::UpdateUI() {
    LotUI::UpdateUI();
    if (!lotInfo || !lotInfo->RewardInfo() || rewardLabels.empty()) return;
    size_t label = 0;
    for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(*lotInfo->RewardInfo())) {
        if (!reward) continue;
        const auto* bonus = dynamic_cast<const BonusRewardInfo*>(reward);
        // Skips without advancing `label`: for a money bonus followed by rewards A and B, A goes
        // into the first label and B into the second.
        if (bonus && dynamic_cast<const MoneyBonus*>(bonus->GetBonusInfo())) continue;
        rewardLabels[label].SetText(reward->GetTitle(titleColor), reward->GetBonus(iconColor));
        if (++label == rewardLabels.size()) return;
    }
}

}  // namespace bw
