#pragma once

#include <cstdint>
#include <memory>

#include "data/params/MoneyParam.h"

namespace bw {

enum class GiftState : int32_t { Pending = 0, Available = 1, Requested = 2 };

// The current gift of a location: its money (none until the first estimate) and its state. Two gifts are
// equal when they share their money and state, so every new estimate reaches the listeners.
struct Gift {
    std::shared_ptr<const MoneyParam> Money;
    GiftState State = GiftState::Pending;

    Gift WithState(GiftState state) const { return Gift{Money, state}; }
    bool operator==(const Gift&) const = default;
};

}  // namespace bw
