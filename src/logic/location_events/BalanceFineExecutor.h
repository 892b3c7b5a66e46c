#pragma once

#include "core/messages/IMessageSender.h"
#include "core/trade/TradeController.h"
#include "data/messages/GameMessage.h"
#include "engine/objects/Lifetime.h"
#include "logic/location_events/IEventConsequenceController.h"
#include "logic/locations/LocationController.h"

namespace bw {

// Fines the location: once the player closes the event's message, a share of the money param as it
// stands then is written off, with the fine's message. A fine marked once per job start or end is added
// for the first struck module of the pass only. A write-off that runs after the location's scope has
// ended does nothing. Main thread only.
class BalanceFineExecutor final : public IEventConsequenceController {
public:
    BalanceFineExecutor(LocationController& location, TradeController& trade,
                        IMessageSender<GameMessage>& messages)
        : location(location), trade(trade), messages(messages) {}

    void Apply(const LocationEventConsequenceInfo& consequenceInfo,
               const LocationEventConditionResultData& conditionResultData,
               ConsequenceResult& consequenceResult) override;
    void Reset() override { isComplete = false; }

private:
    void WriteOff(const ConsequencesBalanceFineInfo& fine);

    LocationController& location;
    TradeController& trade;
    IMessageSender<GameMessage>& messages;
    bool isComplete = false;
    engine::Lifetime life;
};

}  // namespace bw
