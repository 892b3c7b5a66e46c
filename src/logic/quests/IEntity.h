#pragma once

#include <string>
#include <vector>

#include "foundation/IReadOnlyReactive.h"

namespace bw {

// The live number a quest watches, starting at 0, with the four arguments of the quest's text: the
// names of what it watches, the target, a third value of its kind and the current value.
class IEntity : public IReadOnlyReactive<double> {
public:
    // Made anew on every read.
    virtual std::vector<std::string> LocalizationArguments() const = 0;
};

}  // namespace bw
