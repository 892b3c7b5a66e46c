#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class JobIds;

// One activity of a location's day (a meal, a treatment session, visiting hours, sleep), saved and looked
// up by its name. Its localization id is "job_" and the lower-case name ("job_breakfast").
class JobId : public ScriptableEnum<JobIds, JobId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "job"; }
};

}  // namespace bw

// Reading a stored JobId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/schedule/JobIds.h"  // IWYU pragma: export
