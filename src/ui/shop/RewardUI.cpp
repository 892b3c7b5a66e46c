/*
 * Drives a shop tile that offers a reward: it shows the title, keeps the description current and
 * opens the purchase screen on a tap. Start injects the reward first, then connects the tap and
 * the watched param, and draws both texts. The tap packs reward, price and icon into a RewardData
 * for RewardModal. A failed payment comes back through onFail and scrolls the shop to a category.
 */
#include "ui/shop/RewardUI.h"

#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/modules/StyleInfo.h"
#include "data/params/IParam.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamId.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/economy/TimeTravelRewardInfo.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/RewardModal.h"
#include "ui/shop/ShopModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void RewardUI::Fields(engine::FieldVisitor& v) {
    v("rewardInfo", rewardInfo);
    v("paramId", paramId);
    v("rewardTitle", rewardTitle);
    v("rewardDescription", rewardDescription);
    v("rewardIcon", rewardIcon);
    v("rewardTitleFormat", rewardTitleFormat);
    v("tradeButton", tradeButton);
    v("categoryToScroll", categoryToScroll);
    v("button", button);
}

void RewardUI::Inject(engine::Container& scope) {
    container = &scope;
    rootParams = scope.TryResolve<IParamsContainer>();
    trade = scope.TryResolve<TradeController>();
    modals = scope.TryResolve<IModalsController>();
    styleInfo = scope.TryResolve<StyleInfo>();
}

void RewardUI::Awake() {
    // A tile outside a shop gets an empty handle, and OnFailCallback then does nothing.
    shopModal = engine::Handle<ShopModal>(Object().GetComponentInParent<ShopModal>());
}

void RewardUI::Start() {
    // A time travel computes what it pays from the location's bank, style and params.
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(rewardInfo.get()); injectable && container)
        injectable->Inject(*container);
    if (ButtonPlus* tap = button.Get() ? button.Get()->Get() : nullptr)
        click = tap->OnClick.Connect([this] { ShowRewardModalPopup(); });
    IParam* param = nullptr;
    // The new value is ignored: the change is only a signal to work out the reward's text again.
    // Without a paramId the description is written once, in Start.
    if (paramId && rootParams && rootParams->TryGetParam(paramId, param) && param)
        paramChanged = param->OnChanged().Subscribe([this](const double&) { UpdateReward(); });
    UpdateUI();
    UpdateReward();
}

void RewardUI::OnDestroy() {
    // Both callbacks hold a bare this, so they are dropped before the tile goes.
    click = {};
    paramChanged = {};
}

void RewardUI::UpdateUI() {
    engine::UiText* title = rewardTitle.Get();
    if (!title || !title->Get() || !rewardInfo) return;
    std::string text = rewardTitleFormat;
    const std::string name = rewardInfo->GetTitle();
    // Continues behind the inserted name, so a title containing "{0}" cannot make the loop run
    // forever.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
        text.replace(at, 3, name);
    title->Get()->SetText(text);
}

void RewardUI::UpdateReward() {
    engine::UiText* description = rewardDescription.Get();
    if (!description || !description->Get() || !rewardInfo) return;
    std::string text;
    // A generated result needs both a time travel and a style for its colour. In other cases, or
    // when the result is empty, the reward's summary is shown.
    if (const auto* travel = dynamic_cast<const TimeTravelRewardInfo*>(rewardInfo.get()); travel && styleInfo)
        text = travel->GetGeneratedResult(styleInfo->positiveTextColor);
    description->Get()->SetText(text.empty() ? rewardInfo->GetSummary() : text);
}

void RewardUI::ShowRewardModalPopup() {
    TradeButton* priced = tradeButton.Get() ? tradeButton.Get()->Get() : nullptr;
    // The screen opens only for a price that can be paid at this moment; otherwise the tap has no
    // effect.
    if (!priced || !priced->Money() || !rewardInfo || !modals || !trade || !trade->CanPay(priced->Money()))
        return;
    RewardData data;
    data.Info = rewardInfo;
    // Cloned, so the screen owns its price and does not depend on the tile's button staying alive.
    data.Price = priced->Money()->Clone();
    if (engine::UiImage* icon = rewardIcon.Get()) data.Icon = icon->sprite;
    // The tile may be gone by the time the screen reports: the callback holds only its handle.
    data.onFail = [tile = engine::Handle<RewardUI>(this)] {
        if (RewardUI* self = tile.Get()) self->OnFailCallback();
    };
    // The reward travels twice: inside RewardData for the screen itself, and shared as
    // IRewardInfo, the type under which RewardPurchaseAnalytics resolves it. onSuccess stays
    // unset, which SendReward allows for.
    modals->Show<RewardModal>(
        {ModalArgument::Hold(std::move(data)), ModalArgument::Share<IRewardInfo>(rewardInfo)});
}

void RewardUI::OnFailCallback() {
    // Runs only if the tile still exists, but the shop may have closed meanwhile, so its handle is
    // checked again.
    if (ShopModal* open = shopModal.Get()) open->ScrollTo(open->GetRectForCategory(categoryToScroll));
}

}  // namespace bw
