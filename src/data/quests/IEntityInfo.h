#pragma once

#include <string>
#include <vector>

namespace bw {

// What a quest measures: the record of one entity kind.
class IEntityInfo {
public:
    virtual ~IEntityInfo() = default;

    // The entity parts of the quest's text key, most specific first, the most general last.
    virtual std::vector<std::string> EnumerateLocalizationSuffixes() const = 0;
    // Whether the quest counts from the entity's value at its activation.
    virtual bool IsRelative() const = 0;
};

}  // namespace bw
