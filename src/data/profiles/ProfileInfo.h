#pragma once

#include <string>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfileId.h"
#include "data/units/UnitsGroup.h"
#include "foundation/IntRange.h"

namespace bw {

// One row of the profiles table: the location that offers a profile, the group of units that may be given
// it (that group or any below it), the module instance that must be owned first, if any, and the range of
// the location's discharged patients over which the profile's research runs.
class ProfileInfo {
public:
    ProfileInfo(const bw::LocationId* location, const ProfileId* profile, const UnitsGroup* group,
                ModuleDescriptor requiredModule)
        : location(location), profile(profile), group(group), requiredModule(requiredModule) {}

    const bw::LocationId* LocationId() const { return location; }
    const ProfileId* Id() const { return profile; }
    const UnitsGroup* Group() const { return group; }
    bool HasRequiredModule() const { return requiredModule.Id() != nullptr; }
    const ModuleDescriptor& RequiredModuleDescriptor() const { return requiredModule; }
    bool HasRequirePatientsDischarged() const { return range.max > 0; }
    const IntRange& RangePatientsDischarged() const { return range; }
    int32_t RequiredNumberDischargedPatients() const { return range.max; }
    void SetNeedUnitExit(IntRange value) { range = value; }

    // The profile's authored record; none when the profile has no record.
    const CommonProfileInfo* Common() const { return common; }
    void SetCommon(const CommonProfileInfo* record) { common = record; }
    // The linked record's pictures; empty without one.
    const std::string& Icon() const;
    const std::string& Avatar() const;
    ITraitsEnumerator::TraitIds EnumerateTraitIds(bool useConditions) const {
        return common ? common->EnumerateTraitIds(useConditions) : ITraitsEnumerator::TraitIds{};
    }

private:
    const bw::LocationId* location;
    const ProfileId* profile;
    const UnitsGroup* group;
    ModuleDescriptor requiredModule;
    IntRange range;
    const CommonProfileInfo* common = nullptr;
};

}  // namespace bw
