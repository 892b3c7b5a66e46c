#pragma once

#include <memory>
#include <string>

#include "core/rewards/IRewardInfo.h"
#include "data/economy/StoreCategory.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class UiImage;
class UiText;
}  // namespace engine

class IModalsController;
class IParamsContainer;
class ParamId;
class ShopModal;
class StyleInfo;
class TradeController;
class UiButtonPlus;
class UiTradeButton;

// A shop tile of a reward paid in a game currency, such as a time travel for crystals: its title, what it
// pays (a time travel's amount follows the location's param live) and its price. A tap opens the reward's
// screen when the price can be paid; a failed payment there brings the shop back to `categoryToScroll`.
class RewardUI final : public engine::Component, public engine::IInjectable {
public:
    std::shared_ptr<IRewardInfo> rewardInfo;
    const ParamId* paramId = nullptr;
    engine::Handle<engine::UiText> rewardTitle;
    engine::Handle<engine::UiText> rewardDescription;
    engine::Handle<engine::UiImage> rewardIcon;
    std::string rewardTitleFormat = "{0}";
    engine::Handle<UiTradeButton> tradeButton;
    StoreCategory categoryToScroll = StoreCategory::None;
    engine::Handle<UiButtonPlus> button;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void ShowRewardModalPopup();
    void OnFailCallback();
    void UpdateUI();
    void UpdateReward();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<ShopModal> shopModal;
    engine::Container* container = nullptr;
    IParamsContainer* rootParams = nullptr;
    TradeController* trade = nullptr;
    IModalsController* modals = nullptr;
    const StyleInfo* styleInfo = nullptr;
    engine::Subscription click;
    engine::Subscription paramChanged;
};

}  // namespace bw
