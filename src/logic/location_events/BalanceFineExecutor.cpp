/*
 * Queues a money write-off behind the event's message and works out its amount only when the
 * queued action runs.
 */
#include "logic/location_events/BalanceFineExecutor.h"

#include "data/messages/IncomeMessage.h"
#include "data/params/MoneyParam.h"

namespace bw {

void BalanceFineExecutor::Apply(const LocationEventConsequenceInfo& consequenceInfo,
                                const LocationEventConditionResultData&,
                                ConsequenceResult& consequenceResult) {
    const auto* fine = dynamic_cast<const ConsequencesBalanceFineInfo*>(&consequenceInfo);
    if (!fine || isComplete) return;
    // The record is captured by pointer, so it must still exist when the action runs.
    consequenceResult.AddActionAfterCloseMessage([this, alive = life.Ref(), fine] {
        if (alive.IsAlive()) WriteOff(*fine);
    });
    // Set on queueing, before any money is written off.
    isComplete = fine->IsOnceForSchedule();
}

void BalanceFineExecutor::WriteOff(const ConsequencesBalanceFineInfo& fine) {
    IParam* money = nullptr;
    if (!location.RootModule().TryGetParam(fine.ParamId(), money)) return;
    // The negative divisor makes the amount a loss: 2000 at 15 percent gives -300.
    const double amount = money->Value() / -100.0 * static_cast<double>(fine.Percent());
    IncomeMessage message = fine.FineMessage();
    message.SetAmount(amount);
    messages.Send(message);
    const MoneyParam price(fine.ParamId(), amount);
    trade.Earn(&price);
}

}  // namespace bw
