/*
 * Picks the localization id of a quest by trying its entity and goal suffixes in turn.
 */
#include "data/quests/QuestInfo.h"

#include "framework/localization/Localizator.h"

namespace bw {

const std::string& QuestInfo::LocalizationId() const {
    if (!localizationId.empty()) return localizationId;
    for (const std::string& entitySuffix : entity->EnumerateLocalizationSuffixes()) {
        for (const std::string& goalSuffix : goal->EnumerateLocalizationSuffixes()) {
            // Each try overwrites the member, so the returned reference outlives the loop and the
            // last candidate remains as the fallback.
            localizationId = "quest_" + entitySuffix + "_" + goalSuffix;
            if (Localizator::IsLocalizable(localizationId)) return localizationId;
        }
    }
    return localizationId;
}

}  // namespace bw
