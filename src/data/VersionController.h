#pragma once

#include <optional>
#include <string>

#include "data/PlayerSlot.h"
#include "data/params/IParamsContainer.h"

namespace bw {

// Records once which application version the player started with, so that players who began on older
// versions can be told apart (the automatic offers, the starting crystals).
class VersionController {
public:
    // The start version given to players who had discharges before start versions were recorded.
    static constexpr const char* LegacyStartVersion = "14.2";

    // When no start version is saved, identifies it: "14.2" when the first owned location's root
    // (`firstOwnedRoot`, none when no owned location is listed) has discharged more than one patient
    // ("GuestsExits"), otherwise the running version.
    VersionController(PlayerSlot& slot, std::string applicationVersion, IParamsContainer* firstOwnedRoot);

    // The saved start version differs from the running one (exact text).
    bool IsOldVersion() const { return slot.startVersion.Value() != applicationVersion; }
    // The saved start version as a number (-1 when it does not parse); true when it is above 0.
    bool TryGetStartingVersion(double& version) const;

private:
    PlayerSlot& slot;
    std::string applicationVersion;
};

}  // namespace bw
