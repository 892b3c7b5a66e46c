#pragma once

#include <string>
#include <vector>

namespace bw {

// The target of a quest.
class IQuestGoalInfo {
public:
    virtual ~IQuestGoalInfo() = default;

    virtual double Value() const = 0;
    // A value of the quest as the player reads it.
    virtual std::string Format(double value) const = 0;
    // The goal parts of the quest's text key, most specific first, the most general last.
    virtual std::vector<std::string> EnumerateLocalizationSuffixes() const = 0;
};

}  // namespace bw
