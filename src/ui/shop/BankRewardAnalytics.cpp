/*
 * Gathers what the bank screen offers and what the player does with it, and reports that once the
 * screen is hidden. Inject fills a shared report with the services, Start adds the reward's sum
 * and subscribes to the trade buttons and to reward changes, and the hidden listener sends the
 * result. Without a bank, or with no money in the reward, Start leaves before subscribing, so
 * neither event goes out.
 */
#include "ui/shop/BankRewardAnalytics.h"

#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/params/IParam.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamId.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/economy/BankController.h"
#include "ui/modals/IModal.h"
#include "ui/shop/BankModal.h"
#include "ui/shop/PopUpOfferEvent.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

constexpr const char* BankTypeName = "OfflineIncome";

bool HasMoney(const BankReward& reward) {
    return reward.Money && !reward.Money->empty();
}

}  // namespace

void BankRewardAnalytics::Fields(engine::FieldVisitor& v) {
    v("moneyParam", moneyParam);
}

void BankRewardAnalytics::Inject(engine::Container& container) {
    report->analytics = container.TryResolve<IAnalyticsController>();
    report->root = container.TryResolve<IParamsContainer>();
    report->scopeLife = container.Life();
    bank = container.TryResolve<BankController>();
    modal = container.TryResolve<IModal>();
}

double BankRewardAnalytics::Sum(const BankReward& reward) {
    double sum = 0;
    if (reward.Money) {
        for (const auto& money : *reward.Money) sum += money ? money->Amount() : 0;
    }
    return sum;
}

void BankRewardAnalytics::Start() {
    if (!bank || !HasMoney(bank->Reward().Value())) return;
    report->moneyParam = moneyParam;
    report->softMoneyAmount = Sum(bank->Reward().Value());
    if (auto* screen = Object().GetComponent<BankModal>()) {
        // Each handler keeps its own button's factor, and a later successful trade overwrites an
        // earlier one. Failed trades leave the report as it was.
        for (const MultiplyButton& entry : screen->MultiplyButtons()) {
            TradeButton* trade = entry.button.Get() ? entry.button.Get()->Get() : nullptr;
            if (!trade) continue;
            const float multiplier = entry.multiplier;
            subscriptions.push_back(
                trade->OnTraded().Subscribe([this, multiplier](const IMoney* price, bool success) {
                    if (!success) return;
                    report->money = price ? price->Clone() : nullptr;
                    report->multiplier = multiplier;
                }));
        }
    }
    // Once a loss is cancelled (multiplier 0) the sum is frozen, so later reward changes cannot
    // replace the amount that was cancelled. A change to an empty reward is ignored too.
    subscriptions.push_back(bank->Reward().OnChanged().Subscribe([this](const BankReward& reward) {
        if (HasMoney(reward) && report->multiplier != 0) report->softMoneyAmount = Sum(reward);
    }));
    SendPopUpOffer(report->analytics, "Shown", BankTypeName, report->OfferName());
    // The listener holds the report rather than this component, which may already be destroyed
    // when the screen is hidden.
    if (modal) modal->ListenHidden(Listener<>([sent = report] { sent->Send(); }));
}

void BankRewardAnalytics::OnDestroy() {
    subscriptions.clear();
}

void BankRewardAnalytics::Report::Send() const {
    // The services are raw pointers from the container, so its lifetime is tested before any is
    // used.
    if (!analytics || !scopeLife.IsAlive()) return;
    const char* type = "";
    // No stored price means a plain close; a price of another kind leaves the type empty.
    if (!money)
        type = "Basic";
    else if (dynamic_cast<const MoneyAds*>(money.get()))
        type = "RV";
    else if (dynamic_cast<const MoneyHard*>(money.get()))
        type = "Crystals";
    double balance = 0;
    IParam* param = nullptr;
    if (root && moneyParam && root->TryGetParam(moneyParam, param) && param) balance = param->Value();
    // A sum of 100 with multiplier 2 gives 200, while -50 with multiplier 0 stays -50.
    const double paid = multiplier > 0 ? softMoneyAmount * multiplier : softMoneyAmount;
    AnalyticsArgs arguments;
    arguments.emplace_back("Balance", JsonValue(softMoneyAmount > 0 ? "Positive" : "Negative"));
    arguments.emplace_back("Type", JsonValue(type));
    arguments.emplace_back("Money", JsonValue(paid));
    arguments.emplace_back("MoneyBalance", JsonValue(balance));
    analytics->LogEventFirebase("Offline_Reward", arguments);
    SendPopUpOffer(analytics, money ? "Accepted" : "Closed", BankTypeName, OfferName());
}

}  // namespace bw
