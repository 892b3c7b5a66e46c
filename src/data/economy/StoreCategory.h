#pragma once

#include <cstdint>

namespace bw {

// The pages of the shop: the first argument of every opening of the shop screen. Stored by number.
enum class StoreCategory : int32_t {
    None = 0,
    Offers = 1,
    Managers = 2,
    Offline = 3,
    Financial = 4,
    TimeTravel = 5,
    Crystals = 6,
    SkinChests = 7,
};

}  // namespace bw
