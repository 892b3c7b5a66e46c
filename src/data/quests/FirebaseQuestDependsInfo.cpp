/*
 * Registers the creator that builds a remote-key condition from the quest arguments "1" and "2".
 */
#include "data/quests/FirebaseQuestDependsInfo.h"

#include <memory>

#include "data/quests/QuestInfoFactory.h"
#include "framework/extensions/Is.h"

namespace bw {

void FirebaseQuestDependsInfo::Register() {
    QuestInfoFactory::Register(Key, [](const QuestArgs& args) -> std::shared_ptr<IQuestFirebaseDependsInfo> {
        const auto key = args.find("1");
        const auto value = args.find("2");
        int32_t expected = 0;
        if (value != args.end()) Is::Int(value->second, expected);
        // A missing argument does not refuse the record: the key becomes an empty string and the
        // value stays 0.
        return std::make_shared<FirebaseQuestDependsInfo>(key != args.end() ? key->second : std::string(),
                                                          expected);
    });
}

}  // namespace bw
