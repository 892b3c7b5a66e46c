#pragma once

#include <optional>
#include <string>

namespace bw {

class LocationId;
class LocationsInfo;

// The plain rules of the first healed patients reward: how many discharges open the next location, how
// many are missing, the remote crystal price and which buttons a remote mode shows.
namespace FirstPatientsRules {

// The discharges the next listed location asks of this one; 1 in the last listed location (or one that
// is not listed).
int NeedHealed(const LocationsInfo& locations, const LocationId* location);
// How many of `total` are still missing after `healed`, never below 0 nor above `total`.
int Missing(int total, double healed);
// The crystal price a remote text gives: a whole number, divided by 100 with a trailing "%"; 0 when it
// does not parse.
int CrystalPrice(const std::string& text);

// What a remote button mode shows: the plain claim only in mode 0, the hint of a bigger reward in any
// other; the ads and crystal buttons shown (true), hidden (false) or as authored (none).
struct ButtonMode {
    bool applied = false;
    bool info = false;
    std::optional<bool> ads;
    std::optional<bool> crystals;
};
ButtonMode Mode(int mode);

}  // namespace FirstPatientsRules

}  // namespace bw
