#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/rewards/IRewardInfo.h"
#include "data/quests/IEntityInfo.h"
#include "data/quests/IQuestFirebaseDependsInfo.h"
#include "data/quests/IQuestGoalInfo.h"
#include "data/quests/QuestFactory.h"

namespace bw {

// Turns the cells of one quest row into its records, through one registry of creators per part (entity,
// goal, reward, dependency) filled once at application start. Each parse fills one shared argument
// dictionary, which a creator reads before the next parse. Main thread only.
class QuestInfoFactory {
public:
    using Entities = Factory<QuestArgs, IEntityInfo>;
    using Goals = Factory<QuestArgs, IQuestGoalInfo>;
    using Rewards = Factory<QuestArgs, IRewardInfo>;
    using Dependencies = Factory<QuestArgs, IQuestFirebaseDependsInfo>;

    static void Register(const std::string& key, Entities::Creator creator) {
        entity.Register(key, std::move(creator));
    }
    static void Register(const std::string& key, Goals::Creator creator) {
        goal.Register(key, std::move(creator));
    }
    static void Register(const std::string& key, Rewards::Creator creator) {
        reward.Register(key, std::move(creator));
    }
    static void Register(const std::string& key, Dependencies::Creator creator) {
        depends.Register(key, std::move(creator));
    }
    // The default goal, under the empty key.
    template <class T>
    static void Register(Goals::Creator creator) {
        static_assert(std::is_base_of_v<IQuestGoalInfo, T>);
        goal.Register({}, std::move(creator));
    }

    // The cells of a description: segments between ";", a segment with "=" giving a named key and any
    // other one the next positional key ("0", "1", …); a later key replaces an earlier one.
    static const QuestArgs& ParseArgsPooled(const std::string& description);

    // The entity of kind `kind`, with the key "isRelative" added.
    static bool TryParseAndCreate(const std::string& isRelative, const std::string& kind,
                                  const std::string& description, std::shared_ptr<IEntityInfo>& result);
    // The research-level goal when the first positional argument is exactly "ResearchLevel", else the
    // default goal; the key "value" is added.
    static bool TryParseAndCreate(const std::string& description, const std::string& value,
                                  std::shared_ptr<IQuestGoalInfo>& result);
    static bool TryParseAndCreate(const std::string& kind, const std::string& description,
                                  std::shared_ptr<IRewardInfo>& result);
    // Of the kind named by the first positional argument; true in every case, none when nothing is made.
    static bool TryParseAndCreate(const std::string& description,
                                  std::shared_ptr<IQuestFirebaseDependsInfo>& result);

private:
    static inline Entities entity;
    static inline Goals goal;
    static inline Rewards reward;
    static inline Dependencies depends;
    static inline QuestArgs argsCache;
};

}  // namespace bw
