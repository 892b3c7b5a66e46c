/*
 * Runs the screen on which a reward is paid for. Start injects the reward, lifts the matching
 * counters, fills the texts and gives the button its price; the balance then drives
 * UpdateAvailableUI, which recolours the button's label. The payment's outcome arrives in
 * SendReward, which delivers the reward or lowers the counters, calls the opener back and hides
 * the screen. A flag shared with the hidden listener tells a trade from a plain close.
 */
#include "ui/shop/RewardModal.h"

#include "core/messages/IMessageSender.h"
#include "core/rewards/RewardMessage.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/modules/StyleInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/ClassName.h"
#include "framework/extensions/StringExtensions.h"
#include "logic/economy/TimeTravelRewardInfo.h"
#include "monetisation/analytics/AnalyticalTradeButton.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/params/ParamsUITargetProvider.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

void SetText(const engine::Handle<engine::UiText>& handle, const std::string& value) {
    if (engine::UiText* text = handle.Get(); text && text->Get()) text->Get()->SetText(value);
}

// "time_travel_money" for a TimeTravelMoneyRewardInfo: the reward's kind as the analytics name items.
std::string ItemId(const IRewardInfo& reward) {
    std::string name = ShortClassName(typeid(reward));
    // The 10 is the length of "RewardInfo". A name without that word is kept whole, since erasing
    // at npos would throw.
    if (const size_t word = name.find("RewardInfo"); word != std::string::npos) name.erase(word, 10);
    return StringExtensions::ToSnakeCase(name);
}

}  // namespace

void RewardModal::Fields(engine::FieldVisitor& v) {
    v("rewardImage", rewardImage);
    v("rewardTitle", rewardTitle);
    v("rewardLabel", rewardLabel);
    v("tradeButton", tradeButton);
    v("tradeButtonAnalytics", tradeButtonAnalytics);
    v("closeButton", closeButton);
}

void RewardModal::Inject(engine::Container& scope) {
    // Kept because the reward itself is injected later, in Start.
    container = &scope;
    rewardData = scope.TryResolve<RewardData>();
    trade = scope.TryResolve<TradeController>();
    tradeLife = scope.Life();
    styleInfo = scope.TryResolve<StyleInfo>();
    modal = scope.TryResolve<IModal>();
    targetProvider = engine::Handle<ParamsUITargetProvider>(scope.TryResolve<ParamsUITargetProvider>());
    rewardSender = scope.TryResolve<IMessageSender<RewardMessage>>();
}

void RewardModal::Start() {
    if (UiTradeButton* button = tradeButton.Get()) {
        tradeButtonLabel =
            engine::Handle<engine::UiText>(button->Object().GetComponentInChildren<engine::UiText>());
        // The authored colour is saved before UpdateAvailableUI can overwrite it, so the label can
        // return to it once the price is payable again.
        if (engine::UiText* label = tradeButtonLabel.Get(); label && label->Get())
            defaultButtonLabelColor = label->Get()->color;
    }
    if (ButtonPlus* button = closeButton.Get() ? closeButton.Get()->Get() : nullptr) {
        close = button->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    }
    if (modal) {
        // Called as the screen ends, with its components: the listener holds only the flag and the handle.
        modal->ListenHidden(Listener<>([targets = targetProvider, traded = isTraded] {
            ParamsUITargetProvider* provider = targets.Get();
            if (provider && !*traded) provider->HideAllTargets();
        }));
    }
    IRewardInfo* info = rewardData ? rewardData->Info.get() : nullptr;
    // Without a reward the screen stays unfilled and listens for no trade, but the close button
    // and the hidden listener already work.
    if (!info) return;
    // Must come before the texts and targets below, which ask the reward for values that may
    // depend on what it is injected with.
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(info); injectable && container)
        injectable->Inject(*container);
    // Borrowed from rewardData->Info, which keeps it alive. It has to be set before LiftTargets,
    // which reads it.
    timeTravelRewardInfo = dynamic_cast<const TimeTravelRewardInfo*>(info);
    LiftTargets();

    if (engine::UiImage* image = rewardImage.Get(); image && !rewardData->Icon.empty())
        image->SetSprite(rewardData->Icon);
    SetText(rewardTitle, info->GetDescription());
    std::string result = timeTravelRewardInfo
                             ? timeTravelRewardInfo->GetGeneratedResult(engine::Color::Clear())
                             : std::string();
    // The generated result wins when there is one; other rewards, and a time travel with an empty
    // result, show their summary.
    SetText(rewardLabel, result.empty() ? info->GetSummary() : result);

    if (UiTradeButton* holder = tradeButton.Get(); holder && holder->Get()) {
        TradeButton* button = holder->Get();
        // The button gets a copy of its own, so the price in rewardData stays as it is for the
        // balance checks. Without a price the button keeps its authored money.
        if (rewardData->Price) button->SetMoney(rewardData->Price->Clone());
        traded = button->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { SendReward(price, success); });
    }
    if (AnalyticalTradeButton* analytics = tradeButtonAnalytics.Get()) analytics->itemId = ItemId(*info);

    if (trade && tradeLife.IsAlive() && rewardData->Price) {
        // Remembered so that ForgetTrader can name the same currency; an empty string means
        // nothing is being listened to.
        listenedCurrency = rewardData->Price->Currency();
        trade->ListenChanged(listenedCurrency,
                             Listener<>(ListenerKey::Of<&RewardModal::UpdateAvailableUI>(this), life.Ref(),
                                        [this] { UpdateAvailableUI(); }));
    }
    // Sets the first colour directly, as the listener above answers to changes of the balance.
    UpdateAvailableUI();
}

// Reads rewardData unchecked, so it may be called only after Start has found a reward. For a time
// travel paid in MoneyHard it lifts two targets: "MoneyHard" and the one named after the travel's
// param.
void RewardModal::LiftTargets() {
    ParamsUITargetProvider* provider = targetProvider.Get();
    auto* canvas = Object().GetComponent<engine::UiCanvas>();
    if (!provider || !canvas) return;
    // The HUD names a currency's counter after the price's class ("MoneyHard").
    if (rewardData->Price)
        provider->ShowTarget(&canvas->GetCanvas(), ShortClassName(typeid(*rewardData->Price)));
    if (timeTravelRewardInfo && timeTravelRewardInfo->TargetParam())
        provider->ShowTarget(&canvas->GetCanvas(), timeTravelRewardInfo->TargetParam()->Name());
}

void RewardModal::UpdateAvailableUI() {
    engine::UiText* label = tradeButtonLabel.Get();
    if (!label || !label->Get() || !rewardData) return;
    const bool payable = trade && tradeLife.IsAlive() && trade->CanPay(rewardData->Price.get());
    // The warning colour needs both an unpayable price and a style; without a style the authored
    // colour stays.
    label->Get()->color = payable || !styleInfo ? defaultButtonLabelColor : styleInfo->darkNegativeTextColor;
}

// The flag is raised before anything can hide the screen, and for a failed payment too. The hidden
// listener therefore leaves the targets alone after any trade, and the failure branch has to lower
// them itself.
void RewardModal::SendReward(const IMoney*, bool success) {
    if (!rewardData) return;
    *isTraded = true;
    if (success) {
        if (rewardSender && rewardData->Info) rewardSender->Send(RewardMessage(rewardData->Info));
    } else if (ParamsUITargetProvider* provider = targetProvider.Get()) {
        provider->HideAllTargets();
    }
    // Copied: the callback may close the screen that holds it.
    const std::function<void()> callback = success ? rewardData->onSuccess : rewardData->onFail;
    // Either callback may be unset, and calling an empty std::function would throw.
    if (callback) callback();
    if (modal) modal->Hide();
}

// The listener passed here has an empty life and action, so only its key can identify the
// registration; it must be built from the same method and object as in Start. Clearing the
// currency turns a second call into a no-op.
void RewardModal::ForgetTrader() {
    if (listenedCurrency.empty()) return;
    if (trade && tradeLife.IsAlive())
        trade->ForgetChanged(listenedCurrency,
                             Listener<>(ListenerKey::Of<&RewardModal::UpdateAvailableUI>(this), {}, [] {}));
    listenedCurrency.clear();
}

// The trade and close subscriptions go first, so neither button can call into the screen while the
// rest is taken down.
void RewardModal::OnDestroy() {
    traded = {};
    close = {};
    ForgetTrader();
    life.End();
}

}  // namespace bw
