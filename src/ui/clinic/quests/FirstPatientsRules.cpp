/*
 * Holds the offer's arithmetic and its table of button modes as free functions without state, so
 * the screen only has to apply the results.
 */
#include "ui/clinic/quests/FirstPatientsRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/locations/LocationInfo.h"
#include "data/locations/LocationsInfo.h"
#include "framework/extensions/To.h"

namespace bw::FirstPatientsRules {

// Takes the requirement of the next listed location, in the order of All(). With A, an unlisted B
// and C, the answer for A comes from C, and 12.9 becomes 12. The last location, or one not found,
// gives 1.
int NeedHealed(const LocationsInfo& locations, const LocationId* location) {
    std::vector<const LocationInfo*> listed;
    for (const auto& info : locations.All()) {
        if (info && info->IsListed()) listed.push_back(info.get());
    }
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [location](const LocationInfo* info) { return info->Id() == location; });
    if (found == listed.end() || found + 1 == listed.end()) return 1;
    return static_cast<int>(std::trunc((*(found + 1))->RequirePreviousParamAmount()));
}

// Drops the fraction and keeps the result between 0 and the total: 10 needed with 3.5 healed gives
// 6, and with 12 healed gives 0.
int Missing(int total, double healed) {
    const double missing = std::trunc(static_cast<double>(total) - healed);
    return static_cast<int>(std::clamp(missing, 0.0, static_cast<double>(std::max(total, 0))));
}

int CrystalPrice(const std::string& text) {
    // The game's integer parser divides a trailing "%" by 100 and drops the fraction.
    return To::Int(text).value_or(0);
}

ButtonMode Mode(int mode) {
    ButtonMode shown;
    shown.applied = mode == 0;
    shown.info = mode != 0;
    // Mode 2 decides only about ads and mode 3 only about crystals; the other field, like both in
    // an unknown mode, keeps its ButtonMode default.
    switch (mode) {
        case 0:
            shown.ads = false;
            shown.crystals = false;
            break;
        case 1:
            shown.ads = true;
            shown.crystals = true;
            break;
        case 2:
            shown.ads = false;
            break;
        case 3:
            shown.crystals = false;
            break;
        default:
            break;
    }
    return shown;
}

}  // namespace bw::FirstPatientsRules
