/*
 * Builds the log line of a reward message, with "null" for a missing description and no "from"
 * when the source is absent.
 */
#include "core/rewards/RewardMessage.h"

#include "foundation/ClassName.h"

namespace bw {

std::string RewardMessage::ToString() const {
    std::string text = "RewardMessage " + (Info ? ShortClassName(typeid(*Info)) : std::string("null"));
    if (Source) text += " from " + *Source;
    return text + " (" + std::string(TradeController::MethodObtainingName(MethodObtaining)) + ")";
}

}  // namespace bw
