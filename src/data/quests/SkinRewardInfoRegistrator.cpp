/*
 * Lets a reward cell of the kind "Skin" produce a SkinRewardInfo; the registration has to come
 * before the quest table is read.
 */
#include "data/quests/SkinRewardInfoRegistrator.h"

#include <memory>

#include "data/economy/SkinReward.h"
#include "data/quests/QuestInfoFactory.h"

namespace bw {

void SkinRewardInfoRegistrator::RegisterSkin() {
    QuestInfoFactory::Register("Skin", [](const QuestArgs& args) -> std::shared_ptr<IRewardInfo> {
        const auto id = args.find("0");
        if (id == args.end()) return nullptr;
        return std::make_shared<SkinRewardInfo>(id->second);
    });
}

}  // namespace bw
