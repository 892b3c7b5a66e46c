/*
 * Logs one analytics event about a quest's money reward when the archive screen hides. Inject and
 * Start fill a shared Report, and the hidden listener holds that Report rather than the component,
 * so sending does not depend on the component still existing. Send reads the balances only at that
 * moment, so they are those at hiding, not those at opening.
 */
#include "ui/clinic/quests/AnalyticalQuestReward.h"

#include <string>

#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeSlot.h"
#include "data/params/IParam.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamId.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/locations/LocationController.h"
#include "ui/clinic/quests/ArchivedQuest.h"
#include "ui/clinic/quests/QuestArchiveModal.h"
#include "ui/modals/CanvasModal.h"

namespace bw {

void AnalyticalQuestReward::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("money", money);
}

void AnalyticalQuestReward::Inject(engine::Container& container) {
    // The archived quest is copied, so the report owns its data instead of pointing into the
    // container.
    if (const auto* archived = container.TryResolve<ArchivedQuest>())
        report->quest = std::make_shared<ArchivedQuest>(*archived);
    report->analytics = container.TryResolve<IAnalyticsController>();
    report->location = container.TryResolve<LocationController>();
    report->trade = container.TryResolve<TradeSlot>();
    // The screen's own scope ends with the screen; what is reported lives in the scopes above it.
    report->scopeLife = container.Parent() ? container.Parent()->Life() : container.Life();
}

void AnalyticalQuestReward::Start() {
    auto* screen = Object().GetComponent<CanvasModal>();
    // Without both modals on the object no listener is added, so nothing is reported.
    if (!screen || !Object().GetComponent<QuestArchiveModal>()) return;
    report->paramId = paramId;
    report->crystalsCurrency = money ? money->Currency() : std::string();
    // The screen raises this before its own hidden listeners, so the report comes before the next
    // archiving.
    screen->OnHidden().AddListener(Listener<>([sent = report] { sent->Send(); }));
}

void AnalyticalQuestReward::Report::Send() const {
    // The controllers are raw pointers from the outer scopes, so scopeLife must be checked before
    // any of them is used.
    if (!analytics || !quest || !quest->info || !scopeLife.IsAlive()) return;
    const auto* reward = dynamic_cast<const MoneyRewardInfo*>(quest->info->RewardInfo().get());
    const IMoney* paid = reward ? reward->Money() : nullptr;
    if (!paid) return;
    // Each balance stays 0 when its controller, its id or its stored entry is missing; the event
    // is still sent.
    double balance = 0;
    IParam* param = nullptr;
    if (location && paramId && location->RootModule().TryGetParam(paramId, param) && param)
        balance = param->Value();
    double crystals = 0;
    if (trade && !crystalsCurrency.empty() && trade->Money.ContainsKey(crystalsCurrency))
        crystals = trade->GetMoney(crystalsCurrency).Value();
    // The payment's type decides which field carries the amount: a MoneyParam of 500 is logged as
    // Money 500. Money of neither type logs 0 in both fields.
    const bool soft = dynamic_cast<const MoneyParam*>(paid) != nullptr;
    const bool hard = dynamic_cast<const MoneyHard*>(paid) != nullptr;
    AnalyticsArgs arguments;
    arguments.emplace_back("ID", JsonValue(static_cast<int>(quest->archivedCount)));
    arguments.emplace_back("Money", JsonValue(soft ? paid->Amount() : 0.0));
    arguments.emplace_back("MoneyBalance", JsonValue(balance));
    arguments.emplace_back("Crystals", JsonValue(hard ? paid->Amount() : 0.0));
    arguments.emplace_back("CrystalsBalance", JsonValue(crystals));
    analytics->LogEventFirebase(EventName, arguments);
}

}  // namespace bw
