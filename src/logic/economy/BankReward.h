#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/time/Absence.h"
#include "core/trade/IMoney.h"
#include "data/units/UnitId.h"

namespace bw {

// What the offline bank estimates for one absence: the absence, zero or one soft-money amount and the
// discharges per unit kind (counts of 1 or more only). Two rewards are equal only when they share their
// collections, so every new estimate reaches the listeners; the empty reward has none.
struct BankReward {
    using MoneyList = std::vector<std::shared_ptr<IMoney>>;
    using ExitCounts = std::map<const UnitId*, int32_t>;

    bw::Absence Absence;
    std::shared_ptr<const MoneyList> Money;
    std::shared_ptr<const ExitCounts> UnitExitsCount;

    // An amount above 2^-12 in magnitude, or a discharge.
    bool IsAny() const {
        constexpr double Smallest = 0.000244140625;
        if (Money) {
            for (const auto& amount : *Money) {
                if (amount && std::abs(amount->Amount()) > Smallest) return true;
            }
        }
        return UnitExitsCount && !UnitExitsCount->empty();
    }

    bool operator==(const BankReward& other) const {
        return Absence == other.Absence && Money == other.Money && UnitExitsCount == other.UnitExitsCount;
    }
};

}  // namespace bw
