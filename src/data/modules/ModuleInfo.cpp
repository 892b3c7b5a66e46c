/*
 * Clamps grade indexes and fills the localization ids on first request, caching them in mutable
 * members.
 */
#include "data/modules/ModuleInfo.h"

#include <algorithm>

namespace bw {

ModuleInfo ModuleInfo::Mock(const LocationId* location, const ModuleId* module) {
    ModuleInfo info(location, module);
    info.AddGrade(Grade());
    return info;
}

const ModuleInfo::Grade& ModuleInfo::GetGrade(int32_t gradeIndex) const {
    // With 3 grades, index -1 gives grade 0 and index 7 gives grade 2.
    const int32_t last = static_cast<int32_t>(grades.size()) - 1;
    return grades[static_cast<size_t>(std::clamp(gradeIndex, 0, std::max(last, 0)))];
}

const std::string& ModuleInfo::LocalizationNameId() const {
    if (localizationNameId.empty() && module) localizationNameId = module->ToLocalizationId();
    return localizationNameId;
}

const std::string& ModuleInfo::LocalizationDescriptionId() const {
    // Built from the name getter, so asking for the description first fills the name's cache too.
    if (localizationDescriptionId.empty() && module)
        localizationDescriptionId = LocalizationNameId() + "_desc";
    return localizationDescriptionId;
}

}  // namespace bw
