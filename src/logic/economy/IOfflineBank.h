#pragma once

#include <memory>
#include <vector>

#include "core/trade/IMoney.h"

namespace bw {

// What the local notifications ask of a location's offline bank.
class IOfflineBank {
public:
    virtual ~IOfflineBank() = default;
    // The bank's duration param in seconds; false when the bank has none.
    virtual bool TryGetBankDuration(double& seconds) const = 0;
    // The money that `seconds` away would bring: at the money generator's rate, or with `shouldBeMaximum`
    // at the location's largest rate.
    virtual std::vector<std::unique_ptr<IMoney>> GetRewardMoney(double seconds,
                                                                bool shouldBeMaximum) const = 0;
};

}  // namespace bw
