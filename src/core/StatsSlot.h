#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// The saved statistics: flags and numbers by id. Stored names: "*" Custom, "Bools", "Numbers".
class StatsSlot {
public:
    std::map<std::string, std::any> Custom;
    ReactiveDictionary<std::string, ReactiveValue<bool>> Bools;
    ReactiveDictionary<std::string, ReactiveValue<double>> Numbers;

    // A reset at the user's priority (0) or above clears the flags and numbers; Custom is never cleared.
    void Reset(int32_t priority);
};

}  // namespace bw
