/*
 * Registers two creators that turn the quest argument "0" into a money reward. They differ in how
 * the number is parsed and in which money object the reward owns.
 */
#include "data/quests/MoneyRewardInfoRegistrator.h"

#include <memory>

#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/MoneyHard.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/quests/QuestInfoFactory.h"
#include "framework/extensions/Is.h"

namespace bw {

void MoneyRewardInfoRegistrator::Register() {
    QuestInfoFactory::Register("Soft", [](const QuestArgs& args) -> std::shared_ptr<IRewardInfo> {
        const auto amount = args.find("0");
        double value = 0;
        // Giving null is how a creator refuses its input; a missing or unreadable amount makes no
        // reward, not one of 0.
        if (amount == args.end() || !Is::Double(amount->second, value)) return nullptr;
        // The param is looked up when a reward is created, not at registration.
        return std::make_shared<MoneyRewardInfo>(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), value));
    });
    QuestInfoFactory::Register("Hard", [](const QuestArgs& args) -> std::shared_ptr<IRewardInfo> {
        const auto amount = args.find("0");
        int32_t value = 0;
        if (amount == args.end() || !Is::Int(amount->second, value)) return nullptr;
        return std::make_shared<MoneyRewardInfo>(std::make_unique<MoneyHard>(value));
    });
}

}  // namespace bw
