/*
 * Splits the description cells of a quest row into arguments and passes them to the registry of
 * the part being built. Every overload works on the shared argsCache: ParseArgsPooled clears and
 * refills it, extra keys are added, then a creator reads it. A reference to the dictionary
 * therefore shows new content after the next parse.
 */
#include "data/quests/QuestInfoFactory.h"

#include <algorithm>
#include <cctype>

namespace bw {

// Neither of "Skin" and "skin" is less than the other, so a map ordered by this treats them as one
// key. Bytes are taken as unsigned because std::tolower is undefined for most negative values.
bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

const QuestArgs& QuestInfoFactory::ParseArgsPooled(const std::string& description) {
    argsCache.clear();
    int positional = 0;
    size_t begin = 0;
    for (;;) {
        // Without a further ";" the search gives npos, which the minimum turns into the end of the
        // text. "A;k=3;B" yields "0" = A, "k" = 3 and "1" = B; an empty description still yields
        // "0" with an empty text.
        const size_t end = std::min(description.find(';', begin), description.size());
        const std::string segment = description.substr(begin, end - begin);
        const size_t equals = segment.find('=');
        if (equals != std::string::npos) {
            // Only the first "=" splits, so "a=b=c" gives the key "a" the value "b=c".
            argsCache.insert_or_assign(segment.substr(0, equals), segment.substr(equals + 1));
        } else {
            argsCache.insert_or_assign(std::to_string(positional++), segment);
        }
        if (end == description.size()) break;
        begin = end + 1;
    }
    return argsCache;
}

bool QuestInfoFactory::TryParseAndCreate(const std::string& isRelative, const std::string& kind,
                                         const std::string& description,
                                         std::shared_ptr<IEntityInfo>& result) {
    ParseArgsPooled(description);
    // Added after parsing, so the row's own cell replaces an "isRelative" written in the
    // description.
    argsCache.insert_or_assign("isRelative", isRelative);
    return entity.TryCreate(kind, argsCache, result);
}

bool QuestInfoFactory::TryParseAndCreate(const std::string& description, const std::string& value,
                                         std::shared_ptr<IQuestGoalInfo>& result) {
    ParseArgsPooled(description);
    argsCache.insert_or_assign("value", value);
    const auto first = argsCache.find("0");
    const bool researchLevel = first != argsCache.end() && first->second == "ResearchLevel";
    return goal.TryCreate(researchLevel ? "ResearchLevel" : "", argsCache, result);
}

bool QuestInfoFactory::TryParseAndCreate(const std::string& kind, const std::string& description,
                                         std::shared_ptr<IRewardInfo>& result) {
    ParseArgsPooled(description);
    return reward.TryCreate(kind, argsCache, result);
}

bool QuestInfoFactory::TryParseAndCreate(const std::string& description,
                                         std::shared_ptr<IQuestFirebaseDependsInfo>& result) {
    ParseArgsPooled(description);
    const auto first = argsCache.find("0");
    // Cleared first, so that a caller's earlier record cannot pass for this cell's condition.
    result = nullptr;
    if (first != argsCache.end()) depends.TryCreate(first->second, argsCache, result);
    return true;
}

}  // namespace bw
