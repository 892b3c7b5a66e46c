/*
 * Settles the start version and reads it back as a number. The constructor writes only while the
 * slot holds the default version, so a saved one is kept.
 */
#include "data/VersionController.h"

#include "data/params/ParamIds.h"
#include "framework/extensions/To.h"

namespace bw {

VersionController::VersionController(PlayerSlot& slot, std::string applicationVersion,
                                     IParamsContainer* firstOwnedRoot)
    : slot(slot), applicationVersion(std::move(applicationVersion)) {
    if (!slot.IsDefaultVersion()) return;
    const ParamId* exits = nullptr;
    IParam* param = nullptr;
    // The order matters: a null root is not queried, and param is read only after TryGetParam
    // succeeds. A value of exactly 1 does not count.
    const bool hadDischarges = firstOwnedRoot && ParamIds::TryGet("GuestsExits", exits) &&
                               firstOwnedRoot->TryGetParam(exits, param) && param->Value() > 1;
    // The member is named through this-> because the parameter of the same name has already been
    // moved from.
    slot.SaveVersion(hadDischarges ? LegacyStartVersion : this->applicationVersion);
}

bool VersionController::TryGetStartingVersion(double& version) const {
    version = To::Double(slot.startVersion.Value()).value_or(-1);
    return version > 0;
}

}  // namespace bw
