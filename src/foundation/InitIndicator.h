#pragma once

#include <set>

#include "foundation/IInitIndicator.h"

namespace bw {

// The indicators marked initialized, one set for the whole program, compared by identity.
class InitIndicator {
public:
    // With true: adds the indicator ("{0} is initialized", or the warning "{0} is initialized again");
    // with false: removes it without a log. Then raises the indicator's OnInitialized(isInitialized),
    // also when nothing changed.
    static void SetInitialized(IInitIndicator& indicator, bool isInitialized = true);
    static bool IsInitialized(const IInitIndicator& indicator);

private:
    static std::set<const IInitIndicator*>& Initialized();
};

}  // namespace bw
