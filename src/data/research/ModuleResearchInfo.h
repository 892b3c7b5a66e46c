/*
 * Holds one area research and joins it to its authored look. The ids, module and study time are
 * set by the constructor, while the look comes later through SetCommon, which ResearchesInfo calls
 * when it recaches. Until then Preview and TeaserModules return empty values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/research/IResearchInfo.h"
#include "data/research/ResearchCommonInfo.h"

namespace bw {

// An area research: after its study time it unlocks one module of one location.
class ModuleResearchInfo final : public IResearchInfo {
public:
    ModuleResearchInfo(const bw::LocationId* location, const ResearchId* research, const ResearchGroup* group,
                       ModuleDescriptor module, int32_t durationSeconds)
        : locationId(location),
          researchId(research),
          group(group),
          module(module),
          duration(durationSeconds) {}

    const ResearchGroup* Group() const override { return group; }
    const ResearchId* Id() const override { return researchId; }
    // The stored number counts seconds: 90 gives a span of one and a half minutes.
    engine::TimeSpan Duration() const override { return engine::TimeSpan::FromSeconds(duration); }
    // Every level takes the same time.
    engine::TimeSpan GetDuration(int32_t) const override { return Duration(); }

    // The method hides the type of the same name inside the class, hence the bw:: before the type
    // here and in the member.
    const bw::LocationId* LocationId() const { return locationId; }
    const ModuleDescriptor& Module() const { return module; }
    const ResearchModuleCommonInfo* Common() const { return common; }
    // Only the pointer is kept, so the look must outlive its use through this record.
    void SetCommon(const ResearchModuleCommonInfo* value) { common = value; }
    // Empty without a common info.
    std::string Preview() const { return common ? common->Preview() : std::string(); }
    std::vector<const ModuleId*> TeaserModules() const {
        return common ? common->TeaserModules() : std::vector<const ModuleId*>();
    }
    // "{location}_{research localization id}", all lower case.
    std::string LocalizationId() const;

private:
    const bw::LocationId* locationId;
    const ResearchId* researchId;
    const ResearchGroup* group;
    ModuleDescriptor module;
    int32_t duration;
    const ResearchModuleCommonInfo* common = nullptr;
};

}  // namespace bw
