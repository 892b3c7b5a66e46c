#pragma once

#include "data/schedule/JobId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every JobId.
class JobIds : public ScriptableEnum<JobIds, JobId> {};

}  // namespace bw
