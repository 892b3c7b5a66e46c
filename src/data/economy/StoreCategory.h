#pragma once

#include <cstdint>
#include <string_view>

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

// The page a category reports when the player looks at it; empty for a value outside the list (no report).
constexpr std::string_view PageName(StoreCategory category) {
    switch (category) {
        case StoreCategory::None:
        case StoreCategory::Offers:
            return "SpecialOffers";
        case StoreCategory::Managers:
        case StoreCategory::Offline:
        case StoreCategory::Financial:
            return "Managers";
        case StoreCategory::TimeTravel:
            return "TimeTravel";
        case StoreCategory::Crystals:
            return "Crystals";
        case StoreCategory::SkinChests:
            return "SkinChests";
    }
    return {};
}

}  // namespace bw
