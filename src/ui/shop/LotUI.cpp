#include "ui/shop/LotUI.h"

#include "core/rewards/RewardInfoExtensions.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "logic/economy/BonusesController.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void SingleRewardLabel::SetText(const std::string& text) const {
    if (engine::SceneObject* object = parent.Get(); object && !object->ActiveSelf()) object->SetActive(true);
    if (engine::UiText* label = description.Get(); label && label->Get()) label->Get()->SetText(text);
}

void SingleRewardLabel::Fields(engine::FieldVisitor& v) {
    v("parent", parent);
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

std::string LotUI::ProductId() const {
    TradeButton* button = Button();
    const auto* real = button ? dynamic_cast<const MoneyReal*>(button->Money()) : nullptr;
    return real ? real->Id() : std::string();
}

void LotUI::Start() {
    if (!tradeButton) tradeButton = Object().GetComponentInChildren<UiTradeButton>();
    if (TradeButton* button = Button()) {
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
    if (!lotInfo || !lotInfo->RewardInfo() || rewardLabels.empty()) return;
    size_t label = 0;
    for (const IRewardInfo* reward : RewardInfoExtensions::Enumerate(*lotInfo->RewardInfo())) {
        if (!reward) continue;
        rewardLabels[label].SetText(reward->GetTitle());
        if (++label == rewardLabels.size()) return;
    }
}

}  // namespace bw
